/*
 * Builds the panel's widgets and routes the events that call for new rows into refresh_project: a
 * watched folder's change, the refresh button, a new root, or a finished rename, delete, pin or
 * unpin. The scanner answers either with a tree at once or later through treeRead, and both ways
 * meet in show_tree, which renews the watches and swaps the model's rows. Comparing shown_root_
 * with project_root_ tells a reread of one folder from a move to another. The file commands take
 * their target from ctx_path_, which the key filter and the context menu set before a command can
 * run.
 */
#include "ide/project/project_panel.h"

#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "ide/dialogs/file_dialog_look.h"
#include "ide/files/program_document.h"
#include "ide/project/expanded_folders.h"
#include "ide/project/new_file_name.h"
#include "ide/project/pinned_list.h"
#include "ide/project/project_model.h"
#include "ide/project/project_scanner.h"
#include "ide/project/trash.h"
#include "ide/project/tree_state.h"
#include "ui/theme.h"

namespace kiv::ide {

namespace {

const ui::ButtonColors HEADER_BUTTON{"#252526", "#ccc", "#4e4e4e", "#fff"};

QWidget* header_row(ProjectPanel* panel) {
  auto* row = new QFrame(panel);
  ui::fill_background(row, ui::color::bar);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 2, 4, 2);
  layout->setSpacing(0);
  // The stretch of 1 gives the label all the spare width, which keeps the button at the right
  // edge.
  layout->addWidget(ui::plain_label(QStringLiteral("  📁 项目"), ui::color::dim, ui::color::bar, ui::ui_font(9)), 1);
  QPushButton* refresh = ui::flat_button(QStringLiteral("🔄"), HEADER_BUTTON, ui::ui_font(9), row);
  QObject::connect(refresh, &QPushButton::clicked, panel, &ProjectPanel::refresh_project);
  layout->addWidget(refresh);
  return row;
}

// The colours are a style sheet; a style that ignores it leaves the default
// look, which is all right.
QTreeView* tree_view(QWidget* parent) {
  auto* tree = new QTreeView(parent);
  tree->setHeaderHidden(true);
  tree->setFrameShape(QFrame::NoFrame);
  tree->setFont(ui::ui_font(9));
  // Lets the view measure one row and use its height for the rest, so a large tree stays quick. It
  // holds because the style sheet gives every item the same 22px.
  tree->setUniformRowHeights(true);
  // Names are changed through rename_file's dialog, so a double click must not open the view's
  // in-place editor.
  tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tree->setContextMenuPolicy(Qt::CustomContextMenu);
  tree->setStyleSheet(
      QStringLiteral("QTreeView { background: #1e1e1e; color: #d4d4d4; border: none; }"
                     "QTreeView::item { height: 22px; background: #1e1e1e; color: #d4d4d4; }"
                     "QTreeView::item:selected { background: #094771; color: white; }"));
  return tree;
}

const QString CONTEXT_MENU_STYLE = QStringLiteral(
    "QMenu { background: #252526; color: #d4d4d4; }"
    "QMenu::item:selected { background: #094771; color: white; }");

// Whether anything is at `path`, a dangling link included.
bool something_at(const QString& path) {
  // exists() follows a link and is false when its target is gone; isSymLink() looks at the entry
  // itself, so the name still counts as taken.
  const QFileInfo info(path);
  return info.exists() || info.isSymLink();
}

}  // namespace

// Reads the pinned list but no folder: the tree has no rows until refresh_project or
// set_project_root is called. The model, scanner and watcher are children of the panel and are
// freed with it.
ProjectPanel::ProjectPanel(const QString& app_dir, ProgramDocument* doc, QWidget* parent)
    : QFrame(parent),
      app_dir_(app_dir),
      doc_(doc),
      project_root_(app_dir),
      model_(new ProjectModel(this)),
      scanner_(new ProjectScanner(this)),
      watcher_(new QFileSystemWatcher(this)) {
  ui::fill_background(this, ui::color::window);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(header_row(this));
  project_tree_ = tree_view(this);
  project_tree_->setModel(model_);
  keep_expanded_folders(project_tree_);
  // Must come before the first scan, which is given the pinned set.
  load_pinned();
  layout->addWidget(project_tree_, 1);

  QPushButton* choose = ui::flat_button(QStringLiteral("📂 选择项目文件夹"), ui::COMMON_BUTTON, ui::ui_font(9), this);
  connect(choose, &QPushButton::clicked, this, &ProjectPanel::choose_project_dir);
  auto* bottom = new QHBoxLayout;
  bottom->setContentsMargins(4, 4, 4, 4);
  bottom->addWidget(choose);
  layout->addLayout(bottom);

  connect(project_tree_, &QTreeView::doubleClicked, this, &ProjectPanel::on_project_dblclick);
  install_tree_keys();
  connect(project_tree_, &QTreeView::customContextMenuRequested, this, &ProjectPanel::on_project_rightclick);

  rescan_.setSingleShot(true);
  rescan_.setInterval(RESCAN_DELAY_MS);
  connect(&rescan_, &QTimer::timeout, this, &ProjectPanel::refresh_project);
  // Starting a running timer begins its wait anew, so a burst of changes costs one reread: changes
  // at 0, 150 and 300 ms give a single one at 500 ms. The overload without arguments drops the
  // path the signal carries, as the whole tree is reread anyway.
  connect(watcher_, &QFileSystemWatcher::directoryChanged, &rescan_, qOverload<>(&QTimer::start));
  connect(scanner_, &ProjectScanner::treeRead, this, &ProjectPanel::show_tree);
}

void ProjectPanel::refresh_project() {
  // This scan covers whatever change a waiting reread was started for.
  rescan_.stop();
  if (std::unique_ptr<ProjectNode> tree = scanner_->scan(project_root_, pinned_)) {
    show_tree(std::move(tree));
    return;
  }
  // Rows of another folder would mislead; this folder's old rows stay
  // until the new ones arrive.
  if (shown_root_ != project_root_) show_reading();
}

void ProjectPanel::show_tree(std::shared_ptr<ProjectNode> root) {
  // Done even when the rows turn out the same: the watcher forgets a folder that is deleted, so
  // one removed and made again needs a new watch.
  watch_folders(*root);
  // Must be read before the next line makes the two equal. After show_reading the shown root is
  // empty, so it differs from any root that is not.
  const bool same_folder = shown_root_ == project_root_;
  shown_root_ = project_root_;
  if (same_folder && same_rows(model_->root(), *root)) return;
  // Saved before the reset, which makes the view forget its expanded rows and current index. The
  // state is put back only for the same folder, since it means nothing in another.
  const TreeState state = save_tree_state(*project_tree_, *model_);
  model_->reset(std::move(root));
  if (same_folder) restore_tree_state(*project_tree_, *model_, state);
}

void ProjectPanel::show_reading() {
  auto root = std::make_shared<ProjectNode>();
  root->add(ProjectNode::Kind::Reading, {});
  model_->reset(std::move(root));
  // No folder's rows are shown now, so the tree that arrives is not compared with this row or
  // given a saved state.
  shown_root_.clear();
  // A change in the folder left behind should no longer start a reread. Qt warns about an empty
  // list, hence the check.
  if (!watcher_->directories().isEmpty()) watcher_->removePaths(watcher_->directories());
}

// The shown folder and its sub-folders, the top ones first.
void ProjectPanel::watch_folders(const ProjectNode& root) {
  QStringList folders;
  std::vector<const ProjectNode*> queue{&root};
  // Breadth first, with the queue growing while it is read; an index stays valid when push_back
  // moves the storage. If P holds A and B, and A holds C, the order is P, A, B, C, so the limit
  // cuts off the deepest folders first.
  for (size_t i = 0; i < queue.size() && folders.size() < MAX_WATCHED_FOLDERS; ++i) {
    if (!queue[i]->folder.isEmpty()) folders << queue[i]->folder;
    for (const auto& child : queue[i]->children)
      if (child->kind == ProjectNode::Kind::Folder) queue.push_back(child.get());
  }
  const QStringList watched = watcher_->directories();
  // The same folders in the same order keep their watches, which spares setting up to a thousand
  // of them again.
  if (watched == folders) return;
  if (!watched.isEmpty()) watcher_->removePaths(watched);
  if (!folders.isEmpty()) watcher_->addPaths(folders);
}

void ProjectPanel::set_project_root(const QString& folder) {
  project_root_ = folder;
  refresh_project();
}

void ProjectPanel::choose_project_dir() {
  const QString folder = ask_folder(window(), QStringLiteral("选择项目文件夹"), project_root_);
  if (!folder.isEmpty()) set_project_root(folder);
}

// Gives the form in which pinned_ holds its entries; lookups, insertions and removals must all go
// through it to match.
QString ProjectPanel::relative(const QString& path) const { return relative_path(project_root_, path); }

// The keys of a file manager, on the tree while it has the focus: Return
// opens the file (or opens and closes a folder), F2 renames, Delete asks
// before moving the file to the trash. Read as the tree's own keys rather
// than as shortcuts, which would take them before a running program that
// reads the keys sees them.
void ProjectPanel::install_tree_keys() { project_tree_->installEventFilter(this); }

bool ProjectPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched != project_tree_ || event->type() != QEvent::KeyPress) return QFrame::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  // The keypad's Enter carries KeypadModifier, so that one bit is ignored. With any other
  // modifier, as in Ctrl+Delete, the key is left to the tree.
  if (key->modifiers() & ~Qt::KeypadModifier) return false;
  void (ProjectPanel::*command)() = nullptr;
  switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: command = &ProjectPanel::open_current; break;
    case Qt::Key_F2: command = &ProjectPanel::rename_file; break;
    case Qt::Key_Delete: command = &ProjectPanel::delete_file; break;
    default: return false;
  }
  const QModelIndex index = project_tree_->currentIndex();
  // Empty for a folder row and also when there is no current row, as an invalid index yields no
  // data.
  const QString path = index.data(ProjectModel::PATH_ROLE).toString();
  if (path.isEmpty()) {
    if (command == &ProjectPanel::open_current && model_->hasChildren(index))
      project_tree_->setExpanded(index, !project_tree_->isExpanded(index));
    // The key is used up even when there is no file to act on, so the tree does not handle it as
    // well.
    return true;
  }
  ctx_path_ = path;
  (this->*command)();
  return true;
}

void ProjectPanel::open_current() {
  if (ctx_path_) emit fileActivated(*ctx_path_);
}

void ProjectPanel::on_project_dblclick(const QModelIndex& index) {
  const QString path = index.data(ProjectModel::PATH_ROLE).toString();
  if (!path.isEmpty()) emit fileActivated(path);
}

void ProjectPanel::on_project_rightclick(const QPoint& pos) {
  // Below the last row the index is invalid, its path is empty and no menu opens.
  const QModelIndex index = project_tree_->indexAt(pos);
  const QString path = index.data(ProjectModel::PATH_ROLE).toString();
  if (path.isEmpty()) return;
  // Makes the highlighted row the one the menu's commands will act on.
  project_tree_->setCurrentIndex(index);
  ctx_path_ = path;

  auto* menu = new QMenu(this);
  // popup() returns at once, so the menu has to free itself when it closes.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->setStyleSheet(CONTEXT_MENU_STYLE);
  menu->addAction(QStringLiteral("✏️ 重命名"), this, &ProjectPanel::rename_file);
  menu->addAction(QStringLiteral("🗑️ 删除"), this, &ProjectPanel::delete_file);
  if (pinned_.contains(relative(path)))
    menu->addAction(QStringLiteral("📌 取消置顶"), this, &ProjectPanel::unpin_file);
  else
    menu->addAction(QStringLiteral("📌 置顶"), this, &ProjectPanel::pin_file);
  menu->popup(project_tree_->viewport()->mapToGlobal(pos));
}

void ProjectPanel::rename_file() {
  if (!ctx_path_) return;
  // A copy, because the dialog below runs its own event loop, in which ctx_path_ could be set
  // again.
  const QString old_path = *ctx_path_;
  const QString old_name = QFileInfo(old_path).fileName();
  QInputDialog ask(window());
  ask.setWindowTitle(QStringLiteral("重命名"));
  ask.setLabelText(QStringLiteral("请输入新文件名（%1）").arg(old_name));
  ask.setTextValue(old_name);
  if (ask.exec() != QDialog::Accepted) return;
  const NewFileName answer = new_file_name(old_name, ask.textValue());
  if (answer.outcome == NewFileName::Outcome::Unchanged) return;
  if (answer.outcome == NewFileName::Outcome::Refused) {
    QMessageBox::critical(window(), QStringLiteral("重命名失败"), answer.text);
    return;
  }
  const QString& new_name = answer.text;

  const QString new_path = join_path(QFileInfo(old_path).path(), new_name);
  if (something_at(new_path)) {
    QMessageBox::critical(window(), QStringLiteral("重命名失败"), QStringLiteral("已存在同名文件: ") + new_name);
    return;
  }
  QFile file(old_path);
  if (!file.rename(new_path)) {
    QMessageBox::critical(window(), QStringLiteral("重命名失败"), file.errorString());
    return;
  }
  // The open program follows its file, or it would go on naming a path that no longer exists.
  if (doc_->current_file() == old_path) doc_->set_current_file(new_path);
  // remove() is true only if the file was pinned, so the pin moves to the new name and the list is
  // written only when it changed. This comes before the refresh, which scans with the new set.
  if (pinned_.remove(relative(old_path))) {
    pinned_.insert(relative(new_path));
    save_pinned();
  }
  refresh_project();
  emit logged(QStringLiteral("✏️ 已重命名: %1 → %2").arg(old_name, new_name));
}

void ProjectPanel::delete_file() {
  if (!ctx_path_) return;
  const QString path = *ctx_path_;
  const QString name = QFileInfo(path).fileName();
  if (!user_agrees(QStringLiteral("删除确认"),
                   QStringLiteral("确定要删除「%1」吗？\n\n文件会送入回收站，可恢复。").arg(name), true))
    return;
  const Removal removal = send_to_trash(path);
  // The user declined the permanent deletion: the file is still there, so its pin and the open
  // document stay as they are.
  if (removal.outcome == Removal::Outcome::Kept) return;
  if (removal.outcome == Removal::Outcome::Failed) {
    QMessageBox::critical(window(), QStringLiteral("删除失败"), removal.message);
    return;
  }
  if (pinned_.remove(relative(path))) save_pinned();
  if (doc_->current_file() == path) doc_->clear_current_file();
  refresh_project();
  emit logged(QStringLiteral("🗑️ 已删除: ") + name);
}

// Into the trash; where no trash can take the file it is deleted for good,
// but only once the user has agreed knowing it cannot be brought back.
ProjectPanel::Removal ProjectPanel::send_to_trash(const QString& path) {
  // Only Unavailable leaves the switch and reaches the second question. A failed move is reported
  // as it is and never leads to a permanent deletion.
  const TrashResult trashed = move_to_trash(path);
  switch (trashed.outcome) {
    case TrashResult::Outcome::Trashed: return {Removal::Outcome::Removed, {}};
    case TrashResult::Outcome::Failed: return {Removal::Outcome::Failed, trashed.message};
    case TrashResult::Outcome::Unavailable: break;
  }
  const QString name = QFileInfo(path).fileName();
  if (!user_agrees(QStringLiteral("无法送入回收站"),
                   QStringLiteral("「%1」无法送入回收站，删除后不能恢复。\n\n仍要永久删除吗？").arg(name), false))
    return {Removal::Outcome::Kept, {}};
  QFile file(path);
  if (!file.remove()) return {Removal::Outcome::Failed, file.errorString()};
  return {Removal::Outcome::Removed, {}};
}

bool ProjectPanel::user_agrees(const QString& title, const QString& question, bool yes_by_default) {
  // The preset is the button Return presses: Yes where the trash can give the file back, No where
  // the deletion is final. Escape counts as No.
  const auto preset = yes_by_default ? QMessageBox::Yes : QMessageBox::No;
  return QMessageBox::question(window(), title, question, QMessageBox::Yes | QMessageBox::No, preset) ==
         QMessageBox::Yes;
}

void ProjectPanel::pin_file() {
  if (!ctx_path_) return;
  // The set ignores a path it already holds. It is changed before the save and the refresh, which
  // both read it.
  pinned_.insert(relative(*ctx_path_));
  save_pinned();
  refresh_project();
  emit logged(QStringLiteral("📌 已置顶: ") + QFileInfo(*ctx_path_).fileName());
}

void ProjectPanel::unpin_file() {
  if (!ctx_path_) return;
  pinned_.remove(relative(*ctx_path_));
  save_pinned();
  refresh_project();
  emit logged(QStringLiteral("📌 已取消置顶: ") + QFileInfo(*ctx_path_).fileName());
}

// The qualifier is needed: inside the class the plain name finds the member, which hides the free
// function.
void ProjectPanel::load_pinned() { ide::load_pinned(pinned_path(app_dir_), pinned_); }

void ProjectPanel::save_pinned() { ide::save_pinned(pinned_path(app_dir_), pinned_); }

}  // namespace kiv::ide
