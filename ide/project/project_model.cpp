/*
 * Shows a node tree to views without copying it: each index carries a raw pointer to its
 * ProjectNode, and row and parent are read from the node. The shared root keeps those nodes alive
 * until the next reset; it has no row itself and stands behind the invalid index.
 */
#include "ide/project/project_model.h"

namespace kiv::ide {

ProjectModel::ProjectModel(QObject* parent) : QAbstractItemModel(parent), root_(std::make_shared<ProjectNode>()) {}

ProjectModel::~ProjectModel() = default;

// The new root must not be null, since node() dereferences it for an invalid index. The swap lies
// inside the reset bracket because old indexes point into the tree being released.
void ProjectModel::reset(std::shared_ptr<ProjectNode> root) {
  beginResetModel();
  root_ = std::move(root);
  endResetModel();
}

const ProjectNode& ProjectModel::node(const QModelIndex& index) const {
  return index.isValid() ? *static_cast<const ProjectNode*>(index.internalPointer()) : *root_;
}

QModelIndex ProjectModel::index(int row, int column, const QModelIndex& parent) const {
  const ProjectNode& p = node(parent);
  if (column != 0 || row < 0 || row >= static_cast<int>(p.children.size())) return {};
  return createIndex(row, 0, p.children[static_cast<size_t>(row)].get());
}

QModelIndex ProjectModel::parent(const QModelIndex& child) const {
  if (!child.isValid()) return {};
  const ProjectNode* p = node(child).parent;
  if (!p || p == root_.get()) return {};
  return createIndex(p->row, 0, const_cast<ProjectNode*>(p));
}

int ProjectModel::rowCount(const QModelIndex& parent) const {
  if (parent.column() > 0) return 0;
  return static_cast<int>(node(parent).children.size());
}

int ProjectModel::columnCount(const QModelIndex&) const { return 1; }

QVariant ProjectModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const ProjectNode& n = node(index);
  if (role == Qt::DisplayRole) return n.text();
  if (role == PATH_ROLE && !n.path.isEmpty()) return n.path;
  return {};
}

}  // namespace kiv::ide
