// The editor row of the main window: the line-number gutter, the program
// text and the vertical scrollbar at the right edge.
//
// The text itself is a ProgramDocument; this widget only shows and edits
// it. The gutter and the scrollbar follow the text's vertical view.
#pragma once

#include <QPlainTextEdit>
#include <QWidget>

class QScrollBar;

namespace kiv::ide {

class ProgramDocument;

// The text view. Return always inserts a plain line break (never the
// toolkit's line separator), and Ctrl+Return asks for a run first.
class EditorView : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit EditorView(QWidget* parent = nullptr);

  void show_document(QTextDocument* doc);

 signals:
  void runRequested();
  void keyReleased(QKeyEvent* e);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
};

class CodeEditor : public QWidget {
  Q_OBJECT
 public:
  explicit CodeEditor(ProgramDocument* doc, QWidget* parent = nullptr);

  EditorView* editor() const { return editor_; }
  QPlainTextEdit* line_numbers() const { return line_numbers_; }

 public slots:
  // Rewrites the gutter with the numbers 1 to N and reports N.
  void update_line_numbers();
  // Recolours the whole text.
  void highlight_code();

 signals:
  void runRequested();
  void lineCountChanged(int lines);

 private:
  void on_key(QKeyEvent* e);
  void follow_editor_view();

  ProgramDocument* doc_;
  QPlainTextEdit* line_numbers_;
  EditorView* editor_;
  QScrollBar* scrollbar_;
};

}  // namespace kiv::ide
