// What the editor marks on its lines: the diagnostics of the last check of
// the text, and the runtime failures of the last run. The underline, the
// gutter markers, the tooltips and the status bar's count all read this one
// model, so a new kind of mark (a breakpoint, say) is one more source here
// rather than painting of its own somewhere.
//
// Check marks are replaced as a whole by every check, by line number: until
// the next check (after the typing pause) they may sit a line off, as the
// colours do. A runtime failure is anchored in the text instead: it moves
// with its line when lines above it come or go, and is dropped when its own
// line is edited (it no longer reads as it did) or the next run starts.
//
// Warnings are expressions that the program accepts but that fail when
// they run (a missing operand, "==", a text ordered against a number): the
// check finds them with its diagnostics and replaces them the same way. Each
// knows the columns it is about. They are counted apart from the
// diagnostics, and a line that has a diagnostic or a runtime failure shows
// that first: its underline and its gutter sign are the error's.
//
// Breakpoints are anchored the same way, but an edit of their line keeps
// them: they go only with the line itself, when an edit removes all of it
// and a line break beside it. They are not diagnostics, so the underlines,
// tooltips and count leave them out.
//
// Hints say what to change: the language's for a check's diagnostics (or a
// line that runs but surely means something else), the editor's own advice
// the language does not require (an indentation off the four-blank levels),
// and a runtime failure's. They are replaced by every check like the check
// marks (a runtime failure's goes with its mark), shown in the gutter (💡)
// and the tooltip, and left out of lines(), count() and the underlines, as
// they are no problems.
#pragma once

#include <map>
#include <set>
#include <vector>

#include <QList>
#include <QObject>
#include <QStringList>
#include <QTextCursor>

#include "core/hints/expression_checks.h"
#include "core/model/errors.h"

class QTextDocument;

namespace kiv::ide {

enum class MarkSource { Check, Run, Warning };

struct LineMark {
  MarkSource source;
  QString message;
  // Where the fault stands when the message is reported at another line (a
  // function body's statement, reported at its `/def/` line); or "".
  QString note = {};
  bool operator==(const LineMark&) const = default;
};

// A warning's stretch of its line, in code points from the line's start:
// [begin, end).
struct LineWarning {
  int begin = 0, end = 0;
  QString message;
  bool operator==(const LineWarning&) const = default;
};

class LineMarks : public QObject {
  Q_OBJECT
 public:
  explicit LineMarks(QTextDocument* doc, QObject* parent = nullptr);

  // Replaces the check marks by the diagnostics of a new check and the
  // hints for them. A fault of a function body's statement marks its own
  // line as well as the `/def/` line, and counts once.
  void set_check_diagnostics(const std::vector<Diagnostic>& diagnostics, const std::vector<Hint>& hints = {});
  // Replaces the warnings by those of a new check.
  void set_check_warnings(const std::vector<ExpressionWarning>& warnings);
  // Marks the failure's line (1-based) with the runtime failure, and its
  // hint when there is one; a line beyond the text is not marked.
  void add_run_failure(const Diagnostic& failure);
  void clear_run_failures();

  // The marks of one line (1-based): those of the check first, the
  // warnings last.
  QList<LineMark> marks_on(int line) const;
  QStringList messages_on(int line) const;
  // Every line with a diagnostic or a runtime failure, ascending.
  QList<int> lines() const;
  // How many diagnostics the marks hold, all lines together.
  int count() const;
  // The warnings of one line, in the order of their columns.
  QList<LineWarning> warnings_on(int line) const;
  // Every line with a warning, ascending, those with an error too included.
  QList<int> warning_lines() const;
  int warning_count() const;

  // Replaces the editor's own hints (indentation) by those of a new check,
  // by line (1-based).
  void set_hints(std::map<int, QString> hints);
  // The hint on `line`: the language's for the check, else the editor's,
  // else a runtime failure's; or "".
  QString hint_on(int line) const;

  // Sets a breakpoint on `line` (1-based), or removes the one there; a line
  // beyond the text gets none.
  void toggle_breakpoint(int line);
  void clear_breakpoints();
  bool has_breakpoint(int line) const;
  std::set<int> breakpoint_lines() const;

 signals:
  void changed();
  // breakpoint_lines() changed: a toggle, or lines moved by an edit.
  void breakpointsChanged();

 private:
  struct RunMark {
    QTextCursor at;  // the start of its line; follows edits above it
    QString text;    // its line as it read when marked
    QString message;
    QString hint;
  };
  struct Breakpoint {
    // At the start of its line after every edit; a line break typed there
    // takes it down with the line's text.
    QTextCursor at;
    int start = 0, end = 0;  // the line's text before the edit: [start, end), its line break at end
  };
  int line_of(const RunMark& m) const;
  void drop_edited();
  void follow_breakpoints(int position, int removed, int added);
  void announce_breakpoints();

  QTextDocument* doc_;
  std::map<int, QList<LineMark>> check_;
  int check_count_ = 0;
  std::map<int, QString> check_hints_;
  std::map<int, QList<LineWarning>> warnings_;
  int warning_count_ = 0;
  std::map<int, QString> hints_;
  std::vector<RunMark> run_;
  std::vector<Breakpoint> breakpoints_;
  std::set<int> breakpoint_lines_;  // as last announced
};

}  // namespace kiv::ide
