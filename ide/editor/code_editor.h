// The editor row of the main window: the line-number gutter, the program
// text and the vertical scrollbar at the right edge, with what happens as
// the text changes: the gutter and the line count catch up at once, the text
// is recoloured and checked once changes pause for 300 milliseconds, however
// they were made, and completion is checked 120 milliseconds after a letter,
// digit or slash.
//
// The text itself is a ProgramDocument; this widget only shows and edits it.
// The gutter and the scrollbar follow the text's vertical view; one wheel
// notch is always one line.
//
// The recolouring pass also checks the whole program with the parser (one
// parse serves both): every line with a diagnostic gets a wavy underline and
// a gutter marker, and so does the line of a runtime failure until that line
// is edited or the next run starts. An expression that will fail when it
// runs gets a warning's underline under its faulty part. Resting the pointer on a line shows its
// messages and the help on its statement.
//
// A program of up to QUICK_LINES lines is checked at once, on the interface
// thread; a longer one on a worker (CheckRunner), whose result is laid over
// the text when it comes back, unless the text changed meanwhile (the
// change schedules a new check).
#pragma once

#include <memory>

#include <QTimer>
#include <QWidget>

#include "ide/editor/editor_view.h"
#include "ide/editor/line_number_gutter.h"

class QHelpEvent;
class QScrollBar;
class QTextBlock;
class QWheelEvent;

namespace kiv::ide {

class CheckRunner;
class Completion;
class DiagnosticUnderlines;
class LineMarks;
class PausedLine;
class ProgramDocument;
struct PauseCheck;

class CodeEditor : public QWidget {
  Q_OBJECT
 public:
  static constexpr int HIGHLIGHT_DELAY_MS = 300;
  static constexpr int COMPLETION_DELAY_MS = 120;
  // The longest program checked on the interface thread: a few
  // milliseconds of parsing, colouring and hinting.
  static constexpr int QUICK_LINES = 2000;

  explicit CodeEditor(ProgramDocument* doc, QWidget* parent = nullptr);

  EditorView* editor() const { return editor_; }
  LineNumberGutter* line_numbers() const { return line_numbers_; }
  QScrollBar* scrollbar() const { return scrollbar_; }
  Completion* completion() const { return completion_; }
  LineMarks* marks() const { return marks_; }
  DiagnosticUnderlines* underlines() const { return underlines_; }
  // The line a debug run is paused before.
  PausedLine* paused_line() const { return paused_line_; }
  // What resting the pointer on `block` shows: its messages, the help on
  // its statement and its hint; "" for none.
  QString line_tip(const QTextBlock& block) const;
  // The recolouring pass and the completion check wait for typing to
  // pause; these say whether one is still to come (a check on the worker
  // counts until its result is laid over the text or dropped).
  bool highlight_pending() const;
  // The worker that checks long programs.
  CheckRunner* check_runner() const { return runner_; }
  bool completion_pending() const { return cp_after_.isActive(); }

 public slots:
  // Renumbers the gutter and reports the line count.
  void update_line_numbers();
  // Recolours and checks the whole text at once, however long it is.
  void highlight_code();
  // The check once typing pauses: at once for a short program, on the
  // worker for a long one.
  void start_check();
  // Puts the cursor at the start of `line` (1-based) with the line selected,
  // scrolls it into view and gives the editor the focus.
  void go_to_line(int line);
  // Goes to the next line with a diagnostic or a warning after the
  // cursor's, round to the first; nothing without one.
  void go_to_next_problem();
  // Redoes the last undone edit, unless the text may not change now.
  void redo();
  // While a running program reads the keys, typing must not reach the
  // text: it stays as it is, while the cursor still moves and text can
  // still be selected and copied.
  void set_typing_locked(bool locked);

 signals:
  void lineCountChanged(int lines);
  // The number of diagnostics the editor marks changed.
  void problemCountChanged(int problems);
  // The number of warnings the editor marks changed (with every change of
  // the marks).
  void warningCountChanged(int warnings);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void on_key(QKeyEvent* e);
  bool on_key_press(QKeyEvent* e);
  bool on_mousewheel(QWheelEvent* e);
  bool insert_tab();
  void sync_scroll();
  bool show_line_tooltip(QHelpEvent* e);
  void apply_check(const PauseCheck& check);
  void on_checked(quint64 generation, const std::shared_ptr<const PauseCheck>& check);

  ProgramDocument* doc_;
  EditorView* editor_;
  LineNumberGutter* line_numbers_;
  QScrollBar* scrollbar_;
  Completion* completion_;
  LineMarks* marks_;
  DiagnosticUnderlines* underlines_;
  PausedLine* paused_line_;
  CheckRunner* runner_;
  QTimer hl_after_;
  QTimer cp_after_;
  // Counts the text's changes: a worker's check of an older text is dropped.
  quint64 edits_ = 0;
};

}  // namespace kiv::ide
