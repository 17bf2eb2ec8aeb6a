/*
 * Asks the questions about files in modal dialogs and turns the way each one was closed into an
 * answer. Every dialog lives on the stack of its function, and exec blocks until the user is done.
 * dialog_questions binds these functions to one owner window and returns them as function objects.
 */
#include "ide/dialogs/questions.h"

#include "ide/dialogs/file_dialog_look.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace kiv::ide {

namespace {

QString ask_path(QWidget* owner, PathPurpose purpose, const QString& folder) {
  const bool for_save = purpose == PathPurpose::Save;
  QFileDialog dlg(owner, for_save ? SAVE_TITLE : OPEN_TITLE, folder);
  use_chinese_file_dialog(dlg);
  // Splits the shared filter string at ";;" into its two filters, with the KIV programs first.
  dlg.setNameFilters(FILE_FILTERS.split(QStringLiteral(";;")));
  if (for_save) {
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    // Added when the typed name has no suffix: "game" is returned as "game.ikv".
    dlg.setDefaultSuffix(QStringLiteral("ikv"));
  } else {
    dlg.setFileMode(QFileDialog::ExistingFile);
  }
  // An empty path stands for a cancelled dialog, so callers must check for it.
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
  return dlg.selectedFiles().constFirst();
}

// Escape and the window's close button mean "取消".
SaveAnswer ask_save_changes(QWidget* owner, const QString& name) {
  QMessageBox box(QMessageBox::Warning, QUESTION_TITLE, save_question_text(name), QMessageBox::NoButton, owner);
  QPushButton* save = box.addButton(QStringLiteral("保存"), QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton(QStringLiteral("不保存"), QMessageBox::DestructiveRole);
  QPushButton* cancel = box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
  box.setDefaultButton(save);
  box.setEscapeButton(cancel);
  box.exec();
  // Whatever is neither save nor discard counts as Cancel, so no unexpected way of closing gives
  // up the changes.
  if (box.clickedButton() == save) return SaveAnswer::Save;
  if (box.clickedButton() == discard) return SaveAnswer::Discard;
  return SaveAnswer::Cancel;
}

// Neither button is an escape button, so Escape and the close button do
// nothing; only a click on "丢弃" throws the text away.
RestoreAnswer ask_restore(QWidget* owner, const QString& name, const QString& path) {
  QMessageBox box(QMessageBox::Question, QUESTION_TITLE, restore_question_text(name), QMessageBox::NoButton, owner);
  // The path is empty for a program that has no file yet; then no second text appears.
  if (!path.isEmpty()) box.setInformativeText(path);
  QPushButton* restore = box.addButton(QStringLiteral("恢复"), QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton(QStringLiteral("丢弃"), QMessageBox::DestructiveRole);
  box.setDefaultButton(restore);
  box.exec();
  // Compares with discard, not restore, so that any other ending of the dialog keeps the text.
  return box.clickedButton() == discard ? RestoreAnswer::Discard : RestoreAnswer::Restore;
}

// Escape and the close button mean "取消": the file stays unopened.
GbkAnswer ask_open_as_gbk(QWidget* owner) {
  QMessageBox box(QMessageBox::Question, QUESTION_TITLE, GBK_QUESTION_TEXT, QMessageBox::NoButton, owner);
  QPushButton* open = box.addButton(QStringLiteral("按 GBK 打开"), QMessageBox::AcceptRole);
  QPushButton* cancel = box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
  box.setDefaultButton(open);
  box.setEscapeButton(cancel);
  box.exec();
  // Here the test is for open: the file is read as GBK only after that button was used.
  return box.clickedButton() == open ? GbkAnswer::OpenAsGbk : GbkAnswer::Cancel;
}

}  // namespace

QString save_question_text(const QString& name) { return QStringLiteral("是否保存对 %1 的更改？").arg(name); }

QString restore_question_text(const QString& name) {
  return QStringLiteral("发现上次没有保存的程序，要恢复吗？\n\n%1").arg(name);
}

Questions dialog_questions(QWidget* owner) {
  // The function objects may outlive the owner. The QPointer turns null when the widget is
  // destroyed, so a later dialog gets no parent instead of a dangling one.
  QPointer<QWidget> o(owner);
  // The order must match the fields of Questions, because the braces fill them by position.
  return {
      [o](PathPurpose purpose, const QString& folder) { return ask_path(o, purpose, folder); },
      [o](const QString& name) { return ask_save_changes(o, name); },
      [o](const QString& name, const QString& path) { return ask_restore(o, name, path); },
      [o] { return ask_open_as_gbk(o); },
  };
}

}  // namespace kiv::ide
