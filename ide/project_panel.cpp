/*
 * Lays out the panel as a column: a header with the refresh button, the tree, and a row with the
 * folder button. The buttons are connected to the panel's own slots, and the tree widget exists
 * before load_pinned is called.
 */
#include "ide/project_panel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ide/theme.h"

namespace kiv::ide {

namespace {

const ButtonColors HEADER_BUTTON{"#252526", "#ccc", "#4e4e4e", "#fff"};

QWidget* header_row(ProjectPanel* panel) {
  auto* row = new QFrame(panel);
  fill_background(row, color::bar);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 2, 4, 2);
  layout->setSpacing(0);
  // The stretch of 1 hands the label the spare width and pushes the button to the right edge.
  layout->addWidget(plain_label(QStringLiteral("  📁 项目"), color::dim, color::bar, ui_font(9)), 1);
  QPushButton* refresh = flat_button(QStringLiteral("🔄"), HEADER_BUTTON, ui_font(9), row);
  // With the panel as receiver, Qt ends the connection when the panel is destroyed.
  QObject::connect(refresh, &QPushButton::clicked, panel, &ProjectPanel::refresh_project);
  layout->addWidget(refresh);
  return row;
}

QTreeWidget* tree_view(QWidget* parent) {
  auto* tree = new QTreeWidget(parent);
  tree->setHeaderHidden(true);
  tree->setColumnCount(1);
  tree->setFrameShape(QFrame::NoFrame);
  tree->setFont(ui_font(9));
  tree->setStyleSheet(QStringLiteral(
      "QTreeView { background: #1e1e1e; color: #d4d4d4; border: none; }"
      "QTreeView::item { height: 22px; background: #1e1e1e; color: #d4d4d4; }"
      "QTreeView::item:selected { background: #094771; color: white; }"));
  return tree;
}

}  // namespace

ProjectPanel::ProjectPanel(const QString& project_root, QWidget* parent)
    : QFrame(parent), project_root_(project_root) {
  fill_background(this, color::window);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(header_row(this));
  project_tree_ = tree_view(this);
  load_pinned();
  // The only stretch in the column, so the tree takes the height the header and the bottom row
  // leave over.
  layout->addWidget(project_tree_, 1);

  QPushButton* choose = flat_button(QStringLiteral("📂 选择项目文件夹"), COMMON_BUTTON, ui_font(9), this);
  connect(choose, &QPushButton::clicked, this, &ProjectPanel::choose_project_dir);
  // Made without a parent; addLayout below hands it to the column, which then owns it.
  auto* bottom = new QHBoxLayout;
  bottom->setContentsMargins(4, 4, 4, 4);
  bottom->addWidget(choose);
  layout->addLayout(bottom);
}

// The folder tree, the pinned-files list and the folder chooser come with
// the project panel's own work; until then the tree stays empty.
void ProjectPanel::load_pinned() {}
void ProjectPanel::refresh_project() {}
void ProjectPanel::choose_project_dir() {}

}  // namespace kiv::ide
