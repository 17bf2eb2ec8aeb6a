#include "ide/project/project_node.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>

namespace kiv::ide {

namespace {

const QString PLACEHOLDER_TEXT = QStringLiteral("(未选择项目文件夹)");

bool is_excluded_folder(const QString& name) {
  static const QSet<QString> excluded = {QStringLiteral("__pycache__"), QStringLiteral("打包输出"),
                                         QStringLiteral("build"), QStringLiteral("dist")};
  return name.startsWith(QLatin1Char('.')) || excluded.contains(name);
}

bool is_program_file(const QString& name) { return name.toLower().endsWith(QStringLiteral(".ikv")); }

// The names in the order the system listed them, stably sorted by their
// lower-cased form in code-point order.
QStringList sorted_names(const QString& folder) {
  const QStringList listed =
      QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
  struct Keyed {
    std::u32string key;
    QString name;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(static_cast<size_t>(listed.size()));
  for (const QString& n : listed) keyed.push_back({n.toLower().toStdU32String(), n});
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
  QStringList names;
  for (Keyed& k : keyed) names.append(std::move(k.name));
  return names;
}

class Scanner {
 public:
  Scanner(const QString& root, const QSet<QString>& pinned) : root_(root), pinned_(pinned) {}

  // Adds the rows of one folder and, recursively, of its sub-folders. A
  // folder that cannot be listed gets no children.
  void scan_dir(const QString& folder, ProjectNode& parent) {
    // A link back to a folder being scanned would repeat it without end; it
    // keeps its row but is not entered again.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (on_path_.contains(canonical)) return;
    on_path_.insert(canonical);

    QStringList folders, files;
    for (const QString& name : sorted_names(folder)) {
      const QFileInfo info(join_path(folder, name));
      if (info.isDir()) {
        if (!is_excluded_folder(name)) folders.append(name);
      } else if (info.isFile() && is_program_file(name)) {
        files.append(name);
      }
    }
    for (const QString& name : folders) scan_dir(join_path(folder, name), *parent.add(ProjectNode::Kind::Folder, name));
    QStringList others;
    for (const QString& name : files) {
      const QString path = join_path(folder, name);
      if (pinned_.contains(relative_path(root_, path)))
        parent.add(ProjectNode::Kind::PinnedFile, name, path);
      else
        others.append(name);
    }
    for (const QString& name : others) parent.add(ProjectNode::Kind::File, name, join_path(folder, name));

    on_path_.remove(canonical);
  }

 private:
  const QString& root_;
  const QSet<QString>& pinned_;
  QSet<QString> on_path_;
};

}  // namespace

QString ProjectNode::text() const {
  switch (kind) {
    case Kind::Placeholder:
      return PLACEHOLDER_TEXT;
    case Kind::Folder:
      return QStringLiteral("📁 ") + name;
    case Kind::PinnedFile:
      return QStringLiteral("📌 ") + name;
    case Kind::File:
      return QStringLiteral("📄 ") + name;
    case Kind::Root:
      break;
  }
  return name;
}

ProjectNode* ProjectNode::add(Kind k, const QString& n, const QString& p) {
  auto node = std::make_unique<ProjectNode>();
  node->kind = k;
  node->name = n;
  node->path = p;
  node->parent = this;
  node->row = static_cast<int>(children.size());
  children.push_back(std::move(node));
  return children.back().get();
}

std::unique_ptr<ProjectNode> build_project_tree(const QString& project_root, const QSet<QString>& pinned) {
  auto root = std::make_unique<ProjectNode>();
  if (project_root.isEmpty() || !QFileInfo(project_root).isDir()) {
    root->add(ProjectNode::Kind::Placeholder, {});
    return root;
  }
  Scanner(project_root, pinned).scan_dir(project_root, *root);
  return root;
}

QString join_path(const QString& folder, const QString& name) {
  if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')) || folder.endsWith(QDir::separator())) return folder + name;
  return folder + QDir::separator() + name;
}

QString relative_path(const QString& root, const QString& path) {
  return QDir::toNativeSeparators(QDir(root).relativeFilePath(path));
}

}  // namespace kiv::ide
