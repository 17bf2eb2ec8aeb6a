// The program being edited, apart from the widget that shows it: its text
// (a plain-text document the editor displays and the run host reads) and
// `current_file`, the path the text was last opened from or saved to.
//
// Replacing the whole text goes through the document's undo stack, so
// loading a file or the welcome program can be undone like any edit.
#pragma once

#include <optional>

#include <QObject>
#include <QString>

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

 signals:
  void textReplaced();
  void currentFileChanged(const QString& display_name);

 private:
  QTextDocument* doc_;
  std::optional<QString> current_file_;
};

// The document as the program a run takes.
stage::ProgramSource program_source(const ProgramDocument& doc);

}  // namespace kiv::ide
