/*
 * Builds the project tree from the disk: sub-folders first, then pinned program files, then the
 * other program files, each group sorted by name. A scan runs depth first under one budget shared
 * by all folders, and once that budget stops it the whole tree is discarded. The path helpers
 * below give rows and pinned entries the same spelling, and same_rows tells whether two trees
 * would show the same.
 */
#include "ide/project/project_node.h"

#include <algorithm>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace kiv::ide {

namespace {

const QString PLACEHOLDER_TEXT = QStringLiteral("(未选择项目文件夹)");
const QString READING_TEXT = QStringLiteral("(正在读取文件夹…)");

bool is_excluded_folder(const QString& name) {
  static const QSet<QString> excluded = {QStringLiteral("__pycache__"), QStringLiteral("打包输出"),
                                         QStringLiteral("build"), QStringLiteral("dist")};
  return name.startsWith(QLatin1Char('.')) || excluded.contains(name);
}

bool is_program_file(const QString& name) { return name.toLower().endsWith(QStringLiteral(".ikv")); }

// Counts the entries a scan reads against its limits.
class ScanBudget {
 public:
  explicit ScanBudget(const ScanLimits& limits) : limits_(limits) {}
  // Takes one entry; false once the scan must stop.
  bool take() {
    // Stopping is final, so every level of the recursion sees it and unwinds.
    if (stopped_) return false;
    if (limits_.cancelled && limits_.cancelled->load(std::memory_order_relaxed)) stopped_ = true;
    // A negative limit means none. With a limit of 2 the first two entries pass and the third
    // stops the scan. Entries that get no row later, such as other file types, count too.
    if (limits_.max_entries >= 0 && ++used_ > limits_.max_entries) stopped_ = true;
    return !stopped_;
  }
  bool stopped() const { return stopped_; }

 private:
  ScanLimits limits_;
  qint64 used_ = 0;
  bool stopped_ = false;
};

// The names in the order the system listed them; listing stops as soon as
// the budget runs out.
QStringList listed_names(const QString& folder, ScanBudget& budget) {
  QStringList listed;
  QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  while (it.hasNext() && budget.take()) listed.append(it.nextFileInfo().fileName());
  return listed;
}

// The names stably sorted by their lower-cased form in code-point order.
QStringList sorted_names(const QStringList& listed) {
  struct Keyed {
    std::u32string key;
    QString name;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(static_cast<size_t>(listed.size()));
  // UTF-32 keys make the order one of code points: "b.ikv", "A.ikv" becomes "A.ikv", "b.ikv".
  // Names that differ only in case have equal keys and keep the system's order.
  for (const QString& n : listed) keyed.push_back({n.toLower().toStdU32String(), n});
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
  QStringList names;
  for (Keyed& k : keyed) names.append(std::move(k.name));
  return names;
}

class Scanner {
 public:
  // The root and the pinned set are held by reference and must outlive the scanner.
  Scanner(const QString& root, const QSet<QString>& pinned, const ScanLimits& limits)
      : root_(root), pinned_(pinned), budget_(limits) {}

  bool stopped() const { return budget_.stopped(); }

  // Adds the rows of one folder and, recursively, of its sub-folders. A
  // folder that cannot be listed gets no children.
  void scan_dir(const QString& folder, ProjectNode& parent) {
    // A link back to a folder being scanned would repeat it without end; it
    // keeps its row but is not entered again.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (on_path_.contains(canonical)) return;
    on_path_.insert(canonical);

    QStringList folders, files;
    const QStringList listed = listed_names(folder, budget_);
    // A cut-off listing adds no rows. The folder may stay in on_path_, as nothing more is scanned
    // after a stop.
    if (budget_.stopped()) return;
    for (const QString& name : sorted_names(listed)) {
      const QFileInfo info(join_path(folder, name));
      if (info.isDir()) {
        if (!is_excluded_folder(name)) folders.append(name);
      } else if (info.isFile() && is_program_file(name)) {
        files.append(name);
      }
    }
    for (const QString& name : folders) {
      // The row pointer stays valid while siblings are added, since each node is allocated on its
      // own.
      ProjectNode* row = parent.add(ProjectNode::Kind::Folder, name);
      row->folder = join_path(folder, name);
      scan_dir(row->folder, *row);
      if (budget_.stopped()) return;
    }
    QStringList others;
    for (const QString& name : files) {
      const QString path = join_path(folder, name);
      // Pinned entries are relative to the project root: for root "/p", the file "/p/a/x.ikv" is
      // looked up as "a/x.ikv".
      if (pinned_.contains(relative_path(root_, path)))
        parent.add(ProjectNode::Kind::PinnedFile, name, path);
      else
        others.append(name);
    }
    for (const QString& name : others) parent.add(ProjectNode::Kind::File, name, join_path(folder, name));

    // Only the folders from the root down to the current one are held, so a folder reached by two
    // separate links is listed under both.
    on_path_.remove(canonical);
  }

 private:
  const QString& root_;
  const QSet<QString>& pinned_;
  ScanBudget budget_;
  QSet<QString> on_path_;
};

}  // namespace

QString ProjectNode::text() const {
  switch (kind) {
    case Kind::Placeholder: return PLACEHOLDER_TEXT;
    case Kind::Reading: return READING_TEXT;
    case Kind::Folder: return QStringLiteral("📁 ") + name;
    case Kind::PinnedFile: return QStringLiteral("📌 ") + name;
    case Kind::File: return QStringLiteral("📄 ") + name;
    case Kind::Root: break;
  }
  return name;
}

ProjectNode* ProjectNode::add(Kind k, const QString& n, const QString& p) {
  auto node = std::make_unique<ProjectNode>();
  node->kind = k;
  node->name = n;
  node->path = p;
  node->parent = this;
  // Taken before the push, the size is the new node's own index; it stays right only while
  // children are appended and never reordered or removed.
  node->row = static_cast<int>(children.size());
  children.push_back(std::move(node));
  return children.back().get();
}

std::unique_ptr<ProjectNode> build_project_tree(const QString& project_root, const QSet<QString>& pinned,
                                                const ScanLimits& limits) {
  auto root = std::make_unique<ProjectNode>();
  if (project_root.isEmpty() || !QFileInfo(project_root).isDir()) {
    root->add(ProjectNode::Kind::Placeholder, {});
    return root;
  }
  root->folder = project_root;
  Scanner scanner(project_root, pinned, limits);
  scanner.scan_dir(project_root, *root);
  // A null result means cancelled or over the limit, unlike a missing folder, which gives a tree
  // with a placeholder row.
  if (scanner.stopped()) return nullptr;
  return root;
}

bool same_rows(const ProjectNode& a, const ProjectNode& b) {
  if (a.kind != b.kind || a.name != b.name || a.path != b.path || a.folder != b.folder ||
      a.children.size() != b.children.size())
    return false;
  // The sizes were found equal above, so the index is valid in both. Children are compared in
  // order, so the same rows in another order count as different.
  for (size_t i = 0; i < a.children.size(); ++i)
    if (!same_rows(*a.children[i], *b.children[i])) return false;
  return true;
}

QString join_path(const QString& folder, const QString& name) {
  // Avoids a doubled separator: "/" and "x" give "/x". An empty folder gives the bare name, not a
  // path from the root.
  if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')) || folder.endsWith(QDir::separator())) return folder + name;
  return folder + QDir::separator() + name;
}

QString relative_path(const QString& root, const QString& path) {
  return QDir::toNativeSeparators(QDir(root).relativeFilePath(path));
}

}  // namespace kiv::ide
