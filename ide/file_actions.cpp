/*
 * Moves program text between disk and the document. Opening goes from the dialog through load_ikv,
 * which touches the document once the read has succeeded; saving reuses the document's current
 * path and asks when there is none. A cancelled dialog comes back as an empty path and ends the
 * action.
 */
#include "ide/file_actions.h"

#include <variant>

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "ide/output_panel.h"
#include "ide/program_document.h"
#include "ide/program_file.h"

namespace kiv::ide {

FileActions::FileActions(ProgramDocument* doc, OutputPanel* output, QWidget* dialog_owner, QObject* parent)
    : QObject(parent), doc_(doc), output_(output), dialog_owner_(dialog_owner) {}

QString FileActions::ask_path(bool for_save) const {
  QFileDialog dlg(dialog_owner_, for_save ? SAVE_TITLE : OPEN_TITLE);
  dlg.setNameFilters(FILE_FILTERS.split(QStringLiteral(";;")));
  if (for_save) {
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    // A name typed without a suffix gets this one: "demo" becomes "demo.ikv".
    dlg.setDefaultSuffix(QStringLiteral("ikv"));
  } else {
    dlg.setFileMode(QFileDialog::ExistingFile);
  }
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
  return dlg.selectedFiles().constFirst();
}

void FileActions::open_file() {
  const QString path = ask_path(false);
  if (!path.isEmpty()) load_ikv(path);
}

void FileActions::load_ikv(const QString& path) {
  if (!QFileInfo::exists(path)) {
    output_->log(QStringLiteral("文件不存在: ") + path, ui::OutputStyle::Info);
    return;
  }
  auto read = read_program_file(path);
  if (auto* failure = std::get_if<ReadFailure>(&read)) {
    QMessageBox::critical(dialog_owner_, QStringLiteral("无法打开文件"), failure->message);
    return;
  }
  // The failure case has returned above, so std::get cannot throw here.
  doc_->replace_text(std::get<QString>(read));
  doc_->set_current_file(path);
}

void FileActions::save_file() {
  QString path = doc_->current_file().value_or(QString());
  if (path.isEmpty()) path = ask_path(true);
  if (path.isEmpty()) return;
  const QString failure = write_program_file(path, doc_->text());
  if (!failure.isEmpty()) {
    QMessageBox::critical(dialog_owner_, QStringLiteral("无法保存文件"), failure);
    return;
  }
  // Set after the write, so a failed first save leaves the document without a path and the next
  // save asks again.
  doc_->set_current_file(path);
}

}  // namespace kiv::ide
