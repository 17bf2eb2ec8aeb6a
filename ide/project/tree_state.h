// What the user made of the project tree's rows, kept across a rebuild of
// the rows: the expanded folders, the current row and the scroll position.
// Rows are recognised by their folder or file path.
#pragma once

#include <QSet>
#include <QString>

class QTreeView;

namespace kiv::ide {

class ProjectModel;

struct TreeState {
  QSet<QString> expanded_folders;
  QString current;  // path of the current row's folder or file
  int scroll = 0;
};

TreeState save_tree_state(const QTreeView& view, const ProjectModel& model);
// Expands the folders that still exist, makes the same row current and
// scrolls back.
void restore_tree_state(QTreeView& view, const ProjectModel& model, const TreeState& state);

}  // namespace kiv::ide
