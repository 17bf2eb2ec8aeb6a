#include "ide/project/expanded_folders.h"

#include <memory>

#include <QAbstractItemModel>
#include <QSet>
#include <QStringList>
#include <QTreeView>

namespace kiv::ide {

namespace {

using RowPath = QStringList;  // the row texts from the top level down

// Only rows whose parents are expanded are visited: a folder inside a
// closed one stays closed, as the user left it.
void collect(const QTreeView& tree, const QModelIndex& parent, RowPath& path, QSet<RowPath>& out) {
  const QAbstractItemModel* model = tree.model();
  for (int r = 0; r < model->rowCount(parent); ++r) {
    const QModelIndex i = model->index(r, 0, parent);
    if (!tree.isExpanded(i)) continue;
    path.append(i.data().toString());
    out.insert(path);
    collect(tree, i, path, out);
    path.removeLast();
  }
}

void expand(QTreeView& tree, const QModelIndex& parent, RowPath& path, const QSet<RowPath>& wanted) {
  const QAbstractItemModel* model = tree.model();
  for (int r = 0; r < model->rowCount(parent); ++r) {
    const QModelIndex i = model->index(r, 0, parent);
    path.append(i.data().toString());
    if (wanted.contains(path)) {
      tree.expand(i);
      expand(tree, i, path, wanted);
    }
    path.removeLast();
  }
}

}  // namespace

void keep_expanded_folders(QTreeView* tree) {
  QAbstractItemModel* model = tree->model();
  auto open = std::make_shared<QSet<RowPath>>();
  QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, tree, [tree, open] {
    RowPath path;
    open->clear();
    collect(*tree, {}, path, *open);
  });
  QObject::connect(model, &QAbstractItemModel::modelReset, tree, [tree, open] {
    RowPath path;
    expand(*tree, {}, path, *open);
  });
}

}  // namespace kiv::ide
