// The project panel on the left of the main window: a header with the
// refresh button, the folder tree and the folder chooser.
//
// It shows the program files of `project_root`, which starts as the
// application's folder, and keeps the set of pinned files.
#pragma once

#include <QFrame>
#include <QSet>
#include <QString>

class QTreeWidget;

namespace kiv::ide {

class ProjectPanel : public QFrame {
  Q_OBJECT
 public:
  static constexpr int WIDTH = 200;

  explicit ProjectPanel(const QString& project_root, QWidget* parent = nullptr);

  const QString& project_root() const { return project_root_; }
  QTreeWidget* project_tree() const { return project_tree_; }

 public slots:
  // Fills the tree from project_root.
  void refresh_project();
  // Lets the user pick another project folder.
  void choose_project_dir();

 signals:
  // A program file was chosen to be loaded into the editor.
  void fileActivated(const QString& path);

 private:
  void load_pinned();

  QString project_root_;
  QSet<QString> pinned_;
  QTreeWidget* project_tree_;
};

}  // namespace kiv::ide
