// The project panel on the left of the main window: a header with the
// refresh button, the tree of the program files under `project_root`, and
// the folder chooser. Double-clicking a file loads it; the context menu
// renames, deletes (to the trash) and pins or unpins it.
//
// `project_root` starts as the application's folder; a chosen folder is not
// remembered. The pinned set holds paths relative to whatever folder is
// shown, and is kept in the pinned-files list of the application's folder.
#pragma once

#include <optional>

#include <QFrame>
#include <QSet>
#include <QString>

class QTreeView;

namespace kiv::ide {

class ProgramDocument;
class ProjectModel;

class ProjectPanel : public QFrame {
  Q_OBJECT
 public:
  static constexpr int WIDTH = 200;

  // `app_dir` is the application's folder: the first project folder and the
  // home of the pinned-files list.
  ProjectPanel(const QString& app_dir, ProgramDocument* doc, QWidget* parent = nullptr);

  const QString& project_root() const { return project_root_; }
  const QSet<QString>& pinned() const { return pinned_; }
  QTreeView* project_tree() const { return project_tree_; }
  ProjectModel* model() const { return model_; }
  const std::optional<QString>& ctx_path() const { return ctx_path_; }

 public slots:
  // Rebuilds every row from the disk.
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
  // What became of a file the user chose to delete.
  struct Removal {
    enum class Outcome { Removed, Kept, Failed } outcome;
    QString message;  // why it failed
  };

  void on_project_dblclick(const QModelIndex& index);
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
};

}  // namespace kiv::ide
