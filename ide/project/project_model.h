// A thin item model over the project's plain nodes: one column, the row's
// text, and the full path of a program file under PATH_ROLE.
#pragma once

#include <memory>

#include <QAbstractItemModel>

#include "ide/project/project_node.h"

namespace kiv::ide {

class ProjectModel : public QAbstractItemModel {
  Q_OBJECT
 public:
  static constexpr int PATH_ROLE = Qt::UserRole + 1;

  explicit ProjectModel(QObject* parent = nullptr);
  ~ProjectModel() override;

  // Replaces every row.
  void reset(std::shared_ptr<ProjectNode> root);
  const ProjectNode& root() const { return *root_; }
  // The node of a row; the root for an invalid index.
  const ProjectNode& node(const QModelIndex& index) const;

  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  std::shared_ptr<ProjectNode> root_;
};

}  // namespace kiv::ide
