#include "ide/files/program_document.h"

#include <QFileInfo>
#include <QPlainTextDocumentLayout>
#include <QTextCursor>
#include <QTextDocument>

namespace kiv::ide {

ProgramDocument::ProgramDocument(QObject* parent)
    : QObject(parent), doc_(new QTextDocument(this)), saved_text_(QString()) {
  doc_->setDocumentLayout(new QPlainTextDocumentLayout(doc_));
  doc_->setUndoRedoEnabled(true);
  connect(doc_, &QTextDocument::contentsChanged, this, &ProgramDocument::update_modified);
  connect(doc_, &QTextDocument::modificationChanged, this, &ProgramDocument::update_modified);
}

// toPlainText would turn no-break spaces into blanks; the raw text keeps
// every character and only separates blocks by U+2029.
QString ProgramDocument::text() const {
  QString raw = doc_->toRawText();
  raw.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  return raw;
}

void ProgramDocument::replace_text(const QString& text) {
  QTextCursor cur(doc_);
  cur.beginEditBlock();
  cur.select(QTextCursor::Document);
  cur.insertText(text);
  cur.endEditBlock();
  emit textReplaced();
}

void ProgramDocument::set_current_file(const QString& path) {
  current_file_ = path;
  emit currentFileChanged(display_name());
}

void ProgramDocument::clear_current_file() {
  current_file_.reset();
  emit currentFileChanged(display_name());
}

QString ProgramDocument::display_name() const {
  return current_file_ ? QFileInfo(*current_file_).fileName() : UNTITLED_NAME;
}

void ProgramDocument::mark_saved() {
  saved_text_ = text();
  doc_->setModified(false);
  update_modified();
}

// Setting the document modified drops its clean state from the undo stack,
// so no undo can reach a text that counts as saved.
void ProgramDocument::forget_saved_text() {
  saved_text_.reset();
  doc_->setModified(true);
  update_modified();
}

// The character count holds one more than the text: the last block's end.
bool ProgramDocument::same_as_saved() const {
  return saved_text_ && saved_text_->size() == doc_->characterCount() - 1 && text() == *saved_text_;
}

void ProgramDocument::update_modified() {
  const bool now = doc_->isModified() && !same_as_saved();
  if (now == modified_) return;
  modified_ = now;
  emit modifiedChanged(now);
}

stage::ProgramSource program_source(const ProgramDocument& doc) {
  return {[&doc] { return doc.text(); }, [&doc] { return doc.current_file(); }};
}

}  // namespace kiv::ide
