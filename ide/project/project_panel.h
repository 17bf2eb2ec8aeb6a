// The project panel on the left of the main window: a header with the
// refresh button, the tree of the program files under `project_root`, and
// the folder chooser. Double-clicking a file or Return loads it; the
// context menu and the keys F2 and Delete rename it and move it to the
// trash (after asking), the menu also pins or unpins it.
//
// The window sets `project_root` (the learner's folder, the folder shown
// last or an opened file's). The pinned set holds paths relative to
// whatever folder is shown, and is kept in the pinned-files list of the
// application's folder.
//
// The panel never holds up the window: a large folder is read on a worker
// (ProjectScanner) while "(正在读取文件夹…)" or the rows already shown
// stay. It follows the disk by itself: a file-system watcher on the shown
// folders rereads the tree shortly after files are created, renamed or
// deleted there. Rebuilding the rows keeps the expanded folders, the
// current row and the scroll position.
#pragma once

#include <memory>
#include <optional>

#include <QFrame>
#include <QSet>
#include <QString>
#include <QTimer>

class QFileSystemWatcher;
class QTreeView;

namespace kiv::ide {

class ProgramDocument;
class ProjectModel;
class ProjectScanner;
struct ProjectNode;

class ProjectPanel : public QFrame {
  Q_OBJECT
 public:
  static constexpr int WIDTH = 200;
  // Changes on disk are gathered for this long before the tree is reread.
  static constexpr int RESCAN_DELAY_MS = 200;
  // Folders watched at most (the system limits watches per user).
  static constexpr int MAX_WATCHED_FOLDERS = 1000;

  // `app_dir` is the application's folder: the first project folder and the
  // home of the pinned-files list.
  ProjectPanel(const QString& app_dir, ProgramDocument* doc, QWidget* parent = nullptr);

  const QString& project_root() const { return project_root_; }
  const QSet<QString>& pinned() const { return pinned_; }
  QTreeView* project_tree() const { return project_tree_; }
  ProjectModel* model() const { return model_; }
  ProjectScanner* scanner() const { return scanner_; }
  QFileSystemWatcher* watcher() const { return watcher_; }
  const std::optional<QString>& ctx_path() const { return ctx_path_; }

 public slots:
  // Rebuilds every row from the disk: at once for a small tree, once the
  // worker has read it for a large one.
  void refresh_project();
  // Lets the user pick another project folder.
  void choose_project_dir();
  void set_project_root(const QString& folder);

  // The context menu's commands; each acts on ctx_path().
  void rename_file();
  void delete_file();
  void pin_file();
  void unpin_file();

 signals:
  // A program file was chosen to be loaded into the editor.
  void fileActivated(const QString& path);
  // A line for the output panel, in the style `info`.
  void logged(const QString& line);

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;

  // What became of a file the user chose to delete.
  struct Removal {
    enum class Outcome { Removed, Kept, Failed } outcome;
    QString message;  // why it failed
  };

  void show_tree(std::shared_ptr<ProjectNode> root);
  void show_reading();
  void watch_folders(const ProjectNode& root);
  void on_project_dblclick(const QModelIndex& index);
  void install_tree_keys();
  // Loads the file of ctx_path().
  void open_current();
  void on_project_rightclick(const QPoint& pos);
  Removal send_to_trash(const QString& path);
  bool user_agrees(const QString& title, const QString& question, bool yes_by_default);
  void load_pinned();
  void save_pinned();
  QString relative(const QString& path) const;

  QString app_dir_;
  ProgramDocument* doc_;
  QString project_root_;
  QSet<QString> pinned_;
  std::optional<QString> ctx_path_;
  ProjectModel* model_;
  QTreeView* project_tree_;
  ProjectScanner* scanner_;
  QFileSystemWatcher* watcher_;
  QTimer rescan_;
  QString shown_root_;  // the folder whose rows are shown
};

}  // namespace kiv::ide
