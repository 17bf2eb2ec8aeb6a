/*
 * Holds the edited text in a QTextDocument with undo and the path it belongs to, and announces
 * changes of either by signal.
 */
#include "ide/program_document.h"

#include <QFileInfo>
#include <QPlainTextDocumentLayout>
#include <QTextCursor>
#include <QTextDocument>

namespace kiv::ide {

ProgramDocument::ProgramDocument(QObject* parent) : QObject(parent), doc_(new QTextDocument(this)) {
  // QPlainTextEdit accepts only a document with this kind of layout.
  doc_->setDocumentLayout(new QPlainTextDocumentLayout(doc_));
  doc_->setUndoRedoEnabled(true);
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
  // The edit block joins removing the old text and inserting the new into one undo step.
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

stage::ProgramSource program_source(const ProgramDocument& doc) {
  // Both functions keep a reference, so `doc` must outlive the returned source; they read the text
  // and path when called, not now.
  return {[&doc] { return doc.text(); }, [&doc] { return doc.current_file(); }};
}

}  // namespace kiv::ide
