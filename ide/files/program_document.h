// The program being edited, apart from the widget that shows it: its text
// (a plain-text document the editor displays and the run host reads) and
// `current_file`, the path the text was last opened from or saved to.
//
// Replacing the whole text goes through the document's undo stack, so
// loading a file or the welcome program can be undone like any edit.
//
// The document also knows whether its text differs from the text last
// loaded or saved (`modified`). The undo stack's clean state answers most
// edits at once; a text that came back to the saved one by other edits
// (typing a letter, then deleting it) is compared in full, but only when its
// length matches.
#pragma once

#include <optional>

#include <QObject>
#include <QString>

#include "ide/files/program_file.h"
#include "stage/run_output.h"

class QTextDocument;

namespace kiv::ide {

// The name `file_label` shows while no file is open.
inline const QString UNTITLED_NAME = QStringLiteral("未命名.ikv");

class ProgramDocument : public QObject {
  Q_OBJECT
 public:
  explicit ProgramDocument(QObject* parent = nullptr);

  QTextDocument* text_document() const { return doc_; }

  // The text exactly as the user sees it, line breaks as "\n".
  QString text() const;
  // Replaces the whole text as one undoable edit, then emits textReplaced.
  void replace_text(const QString& text);

  const std::optional<QString>& current_file() const { return current_file_; }
  void set_current_file(const QString& path);
  // The text belongs to no file any more (its file was deleted).
  void clear_current_file();
  // The base name of current_file, or UNTITLED_NAME.
  QString display_name() const;

  // Whether the file began with a byte-order mark: a property of the file,
  // not a character of the text, written back when saving.
  ByteOrderMark byte_order_mark() const { return byte_order_mark_; }
  void set_byte_order_mark(ByteOrderMark mark) { byte_order_mark_ = mark; }

  // Whether the text differs from the one last loaded or saved.
  bool modified() const { return modified_; }
  // The text as it is now was loaded or saved.
  void mark_saved();
  // No saved text is known (a recovered text whose file is gone): every
  // text counts as modified until the next save.
  void forget_saved_text();

 signals:
  void textReplaced();
  void currentFileChanged(const QString& display_name);
  void modifiedChanged(bool modified);

 private:
  void update_modified();
  bool same_as_saved() const;

  QTextDocument* doc_;
  std::optional<QString> current_file_;
  std::optional<QString> saved_text_;
  ByteOrderMark byte_order_mark_ = ByteOrderMark::Absent;
  bool modified_ = false;
};

// The document as the program a run takes.
stage::ProgramSource program_source(const ProgramDocument& doc);

}  // namespace kiv::ide
