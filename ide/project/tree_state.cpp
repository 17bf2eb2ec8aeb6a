/*
 * Carries the view's state across a model reset by path, since model indexes do not survive one.
 * Saving and restoring share one walk that goes down only where the visitor returns true, so
 * restoring must open a folder before its children are visited.
 */
#include "ide/project/tree_state.h"

#include <functional>

#include <QScrollBar>
#include <QTreeView>

#include "ide/project/project_model.h"

namespace kiv::ide {

namespace {

QString row_path(const ProjectNode& n) { return n.folder.isEmpty() ? n.path : n.folder; }

// Calls `visit` for every row below `parent` whose folder is expanded all
// the way up (only those rows can be expanded or current on screen).
void walk(const ProjectModel& model, const QModelIndex& parent, const std::function<bool(const QModelIndex&)>& visit) {
  for (int r = 0; r < model.rowCount(parent); ++r) {
    const QModelIndex i = model.index(r, 0, parent);
    if (visit(i)) walk(model, i, visit);
  }
}

}  // namespace

TreeState save_tree_state(const QTreeView& view, const ProjectModel& model) {
  TreeState state;
  walk(model, {}, [&](const QModelIndex& i) {
    const bool open = view.isExpanded(i);
    if (open) state.expanded_folders.insert(model.node(i).folder);
    return open;
  });
  if (view.currentIndex().isValid()) state.current = row_path(model.node(view.currentIndex()));
  state.scroll = view.verticalScrollBar()->value();
  return state;
}

void restore_tree_state(QTreeView& view, const ProjectModel& model, const TreeState& state) {
  walk(model, {}, [&](const QModelIndex& i) {
    const ProjectNode& n = model.node(i);
    // Rows without a folder or file path give an empty row_path(), so an empty saved path must not
    // be compared.
    if (!state.current.isEmpty() && row_path(n) == state.current) view.setCurrentIndex(i);
    if (n.folder.isEmpty() || !state.expanded_folders.contains(n.folder)) return false;
    view.expand(i);
    return true;
  });
  // Comes after the walk because making a row current can itself scroll the view.
  view.verticalScrollBar()->setValue(state.scroll);
}

}  // namespace kiv::ide
