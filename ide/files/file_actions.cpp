#include "ide/files/file_actions.h"

#include <variant>

#include <QFileInfo>
#include <QMessageBox>

#include "ide/files/program_document.h"
#include "ide/files/program_file.h"
#include "ide/output/output_panel.h"

namespace kiv::ide {

FileActions::FileActions(ProgramDocument* doc, OutputPanel* output, QWidget* dialog_owner, QObject* parent)
    : QObject(parent),
      doc_(doc),
      output_(output),
      dialog_owner_(dialog_owner),
      questions_(dialog_questions(dialog_owner)) {}

bool FileActions::may_discard() {
  if (!doc_->modified()) return true;
  switch (questions_.save_changes(doc_->display_name())) {
    case SaveAnswer::Save: return save_file();
    case SaveAnswer::Discard: emit changesDiscarded(); return true;
    case SaveAnswer::Cancel: break;
  }
  return false;
}

QString FileActions::ask_path(PathPurpose purpose) {
  return questions_.file_path(purpose, dialog_folder_ ? dialog_folder_() : QString());
}

void FileActions::open_file() {
  const QString path = ask_path(PathPurpose::Open);
  if (!path.isEmpty()) load_ikv(path);
}

// The file is read before the save question, so a file that cannot be
// opened costs the user nothing.
void FileActions::load_ikv(const QString& path) {
  std::optional<ProgramText> read = read_for_editor(path);
  if (read && may_discard()) put_into_editor(path, *read);
}

bool FileActions::load_ikv_without_asking(const QString& path) {
  if (!QFileInfo::exists(path) || doc_->modified()) return false;
  auto read = read_program_file(path);
  auto* text = std::get_if<ProgramText>(&read);
  if (!text || text->encoding == FileEncoding::Gb18030) return false;
  put_into_editor(path, *text);
  return true;
}

std::optional<ProgramText> FileActions::read_for_editor(const QString& path) {
  if (!QFileInfo::exists(path)) {
    output_->log(QStringLiteral("文件不存在: ") + path, ui::OutputStyle::Info);
    return std::nullopt;
  }
  auto read = read_program_file(path);
  if (auto* failure = std::get_if<ReadFailure>(&read)) {
    QMessageBox::critical(dialog_owner_, QStringLiteral("无法打开文件"), failure->message);
    return std::nullopt;
  }
  auto& text = std::get<ProgramText>(read);
  if (text.encoding == FileEncoding::Gb18030 && questions_.open_as_gbk() != GbkAnswer::OpenAsGbk) return std::nullopt;
  return std::move(text);
}

// Text read from GBK differs from the file's bytes however little it is
// edited: it counts as unsaved until it was written back as UTF-8.
void FileActions::put_into_editor(const QString& path, const ProgramText& read) {
  doc_->replace_text(read.text);
  doc_->set_current_file(path);
  doc_->set_byte_order_mark(read.encoding == FileEncoding::Utf8WithByteOrderMark ? ByteOrderMark::Present
                                                                                 : ByteOrderMark::Absent);
  if (read.encoding == FileEncoding::Gb18030)
    doc_->forget_saved_text();
  else
    doc_->mark_saved();
  emit programReplaced();
}

bool FileActions::save_file() {
  const QString path = doc_->current_file().value_or(QString());
  return path.isEmpty() ? save_file_as() : write_to(path);
}

bool FileActions::save_file_as() {
  const QString path = ask_path(PathPurpose::Save);
  return !path.isEmpty() && write_to(path);
}

bool FileActions::write_to(const QString& path) {
  const QString failure = write_program_file(path, doc_->text(), doc_->byte_order_mark());
  if (!failure.isEmpty()) {
    QMessageBox::critical(dialog_owner_, QStringLiteral("无法保存文件"), failure);
    return false;
  }
  doc_->set_current_file(path);
  doc_->mark_saved();
  return true;
}

void FileActions::new_program() { new_program_holding(NEW_PROGRAM_TEXT); }

// Unchanged, it is nothing to save: only an edit makes it unsaved work.
void FileActions::new_program_holding(const QString& text) {
  if (!may_discard()) return;
  doc_->replace_text(text);
  doc_->clear_current_file();
  doc_->set_byte_order_mark(ByteOrderMark::Absent);
  doc_->mark_saved();
  emit programReplaced();
}

// With its file readable, the file's text goes in first, so undoing the
// recovered text leads back to what is on disk and clears the mark.
bool FileActions::restore(const QString& text, const std::optional<QString>& file) {
  if (!may_discard()) return false;
  std::optional<QString> on_disk;
  ByteOrderMark mark = ByteOrderMark::Absent;
  if (file) {
    // A GBK file's text is not what saving writes: it gives no saved text.
    auto read = read_program_file(*file);
    if (auto* disk = std::get_if<ProgramText>(&read); disk && disk->encoding != FileEncoding::Gb18030) {
      on_disk = std::move(disk->text);
      if (disk->encoding == FileEncoding::Utf8WithByteOrderMark) mark = ByteOrderMark::Present;
    }
    doc_->set_current_file(*file);
  } else {
    doc_->clear_current_file();
  }
  doc_->set_byte_order_mark(mark);
  if (on_disk) {
    doc_->replace_text(*on_disk);
    doc_->mark_saved();
  }
  doc_->replace_text(text);
  if (!on_disk) doc_->forget_saved_text();
  return true;
}

}  // namespace kiv::ide
