// The project tree as plain nodes: what the panel shows, read from disk in
// one pass, apart from any view. A scan may run on any thread; it touches
// nothing but the disk and the nodes it builds.
//
// Inside every folder the rows run: sub-folders, pinned program files, the
// other program files, each group by lower-cased name. Folders whose names
// begin with "." and the build-output folders are left out at every depth.
#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include <QSet>
#include <QString>

namespace kiv::ide {

struct ProjectNode {
  enum class Kind { Root, Placeholder, Reading, Folder, PinnedFile, File };

  Kind kind = Kind::Root;
  QString name;    // the entry's name on disk (the placeholder's is empty)
  QString path;    // full path of a program file; empty for every other row
  QString folder;  // full path of a folder row; empty for every other row
  ProjectNode* parent = nullptr;
  int row = 0;  // place among the parent's children
  std::vector<std::unique_ptr<ProjectNode>> children;

  // The row's text: an icon and the name, or the placeholder's notice.
  QString text() const;
  ProjectNode* add(Kind kind, const QString& name, const QString& path = {});
};

// What ends a scan early: a budget of entries (a scan on the interface
// thread must stay short) and a flag set when a newer scan replaced this
// one.
struct ScanLimits {
  qint64 max_entries = -1;  // -1: no budget
  const std::atomic<bool>* cancelled = nullptr;
};

// The shown folder's rows under an invisible root: the placeholder alone
// when `project_root` is empty or not an existing folder. `pinned` holds
// paths relative to `project_root`. Null when the limits ended the scan.
std::unique_ptr<ProjectNode> build_project_tree(const QString& project_root, const QSet<QString>& pinned,
                                                const ScanLimits& limits = {});

// Whether two trees show the same rows.
bool same_rows(const ProjectNode& a, const ProjectNode& b);

// `name` joined to `folder` by the platform's separator (no doubled one).
QString join_path(const QString& folder, const QString& name);
// `path` relative to `root`, with the platform's separators.
QString relative_path(const QString& root, const QString& path);

}  // namespace kiv::ide
