// Breakpoints: a click in the gutter sets or removes a red dot on its line,
// debug runs stop there on "⏩ 继续" (plain runs do not), and a breakpoint
// moves with its line's text and goes with the line.
#include <functional>

#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "ide/editor/code_editor.h"
#include "ide/editor/line_marks.h"
#include "ide/editor/line_number_gutter.h"
#include "ide/files/program_document.h"
#include "ide/main_window.h"
#include "ide/run/variables_view.h"
#include "stage/run_host.h"
#include "test_support.h"
#include "window_support.h"

using namespace kiv;

namespace {

// Clicks where the number was painted: 4 pixels in from the gutter's left edge and 3 above the
// text baseline, which lands inside that line's row. Only numbers the gutter has drawn can be
// found, so the line must be visible.
void click_gutter_line(ide::MainWindow& ed, int line) {
  ide::LineNumberGutter* gutter = ed.code_editor()->line_numbers();
  for (const auto& n : gutter->drawn_numbers())
    if (n.number == line) {
      QTest::mouseClick(gutter, Qt::LeftButton, {}, QPoint(4, static_cast<int>(n.baseline) - 3));
      return;
    }
  QFAIL("line not drawn");
}

// Lists the dots as the gutter draws them, in drawing order, so the test checks what the user sees
// and not only the stored marks.
QList<int> dotted_in_gutter(const ide::LineNumberGutter& gutter) {
  QList<int> lines;
  for (const auto& n : gutter.drawn_numbers())
    if (n.breakpoint) lines.append(n.number);
  return lines;
}

// Waits up to 10 seconds for the run to pause or end. Gives the 1-based line it paused on, 0 when
// it ended, or -1 when neither happened in time, so a caller can loop while the result is above 0.
int next_stop(ide::MainWindow& ed) {
  stage::RunHost* host = ed.run_host();
  // The condition is tested before any waiting, so a run that is still paused counts as the next
  // stop at once. Callers must have resumed it first.
  if (!QTest::qWaitFor([host] { return host->paused() || !host->running(); }, 10000)) return -1;
  return host->paused() ? host->paused_line() : 0;
}

QString value_of(const ide::VariablesView& view, const QString& name) {
  for (int r = 0; r < view.rowCount(); ++r)
    if (view.item(r, ide::VariablesView::NAME)->text() == name) return view.item(r, ide::VariablesView::VALUE)->text();
  return QStringLiteral("<none>");
}

// The text "a\nb\nc\nd\n" with a breakpoint on line 3 ("c"), edited.
struct Edit {
  const char* name;
  std::function<void(QTextCursor&)> edit;  // the cursor starts at the document's start
  // Lines expected to hold a breakpoint after the edit, counted from 1; empty when the breakpoint
  // should be gone.
  std::set<int> lines;
};

void go_to(QTextCursor& c, int line, int column = 0) {
  c.setPosition(c.document()->findBlockByNumber(line - 1).position() + column);
}

void select_lines(QTextCursor& c, int first, int last_excluded) {
  go_to(c, first);
  c.setPosition(c.document()->findBlockByNumber(last_excluded - 1).position(), QTextCursor::KeepAnchor);
}

}  // namespace

class BreakpointsTest : public QObject {
  Q_OBJECT
 private slots:
  void aBreakpointFollowsItsLine();
  void gutterClicksToggleADotAndContinueStopsThere();
};

void BreakpointsTest::aBreakpointFollowsItsLine() {
  const Edit edits[] = {
      {"a line inserted above", [](QTextCursor& c) { c.insertText("x\n"); }, {4}},
      {"a line removed above", [](QTextCursor& c) { select_lines(c, 1, 2), c.removeSelectedText(); }, {2}},
      {"its own line edited", [](QTextCursor& c) { go_to(c, 3), c.insertText("cc "); }, {3}},
      {"typed at its end", [](QTextCursor& c) { go_to(c, 3, 1), c.insertText(" more"); }, {3}},
      {"a line break typed at its start", [](QTextCursor& c) { go_to(c, 3), c.insertText("\n"); }, {4}},
      {"a line break typed at its end", [](QTextCursor& c) { go_to(c, 3, 1), c.insertText("\n"); }, {3}},
      {"its text deleted, the line kept",
       [](QTextCursor& c) {
         // The selection stops before the line break, so the block survives as an empty line and
         // keeps its breakpoint.
         go_to(c, 3), c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor), c.removeSelectedText();
       },
       {3}},
      {"its line removed", [](QTextCursor& c) { select_lines(c, 3, 4), c.removeSelectedText(); }, {}},
      {"its line and the one above removed", [](QTextCursor& c) { select_lines(c, 2, 4), c.removeSelectedText(); }, {}},
      {"its line removed with the line break above",
       [](QTextCursor& c) {
         go_to(c, 2, 1), c.setPosition(c.document()->findBlockByNumber(2).position() + 1, QTextCursor::KeepAnchor);
         c.removeSelectedText();
       },
       {}},
      {"an empty line above removed by a backspace",
       [](QTextCursor& c) { c.insertText("\n"), go_to(c, 2), c.deletePreviousChar(); },
       {3}},
      {"its text joined to the line above", [](QTextCursor& c) { go_to(c, 3), c.deletePreviousChar(); }, {2}},
      {"recoloured", [](QTextCursor& c) { c.document()->markContentsDirty(0, c.document()->characterCount()); }, {3}},
      {"the whole text replaced",
       [](QTextCursor& c) { c.select(QTextCursor::Document), c.insertText("new\ntext"); },
       {}},
  };
  for (const Edit& e : edits) {
    // Each case gets its own document and marks, so no edit affects the next case.
    QTextDocument doc(QStringLiteral("a\nb\nc\nd\n"));
    doc.documentLayout();  // edits are announced only to a laid-out document, as the editor's is
    ide::LineMarks marks(&doc);
    marks.toggle_breakpoint(3);
    QTextCursor c(&doc);
    e.edit(c);
    QVERIFY2(marks.breakpoint_lines() == e.lines, e.name);
  }
  QTextDocument doc(QStringLiteral("a\nb\n"));
  ide::LineMarks marks(&doc);
  marks.toggle_breakpoint(9);
  QVERIFY(marks.breakpoint_lines().empty());
  marks.toggle_breakpoint(2);
  marks.toggle_breakpoint(2);
  QVERIFY(marks.breakpoint_lines().empty());
  // Toggling off must drop the mark itself, not merely hide it from the list of breakpoint lines.
  QCOMPARE(marks.count(), 0);
}

void BreakpointsTest::gutterClicksToggleADotAndContinueStopsThere() {
  test::ShownWindow ed;
  ed.document()->replace_text(QStringLiteral("/being/\na = 0\nfor(3):\n    a = a + 1\n    b = a\nprint(\"x\")\n"));
  click_gutter_line(ed, 3);
  click_gutter_line(ed, 4);
  click_gutter_line(ed, 6);
  click_gutter_line(ed, 3);
  QCOMPARE(dotted_in_gutter(*ed.code_editor()->line_numbers()), (QList<int>{4, 6}));

  // A plain run goes through.
  ed.run_host()->run_code();
  QCOMPARE(next_stop(ed), 0);
  QVERIFY(kiv::test::output_texts(*ed.output()).contains(QStringLiteral("x")));

  ed.run_host()->debug_code();
  QList<int> lines;
  QStringList a_values;
  // The limit of 20 stops ends the loop if the run keeps pausing; the expected run has five.
  for (int line = next_stop(ed); line > 0 && lines.size() < 20; line = next_stop(ed)) {
    lines.append(line);
    // Read while the run is still paused, before F8 lets it go on, so each value belongs to the
    // stop in the same position of `lines`.
    a_values.append(value_of(*ed.variables(), QStringLiteral("a")));
    QTest::keyClick(ed.code_editor()->editor(), Qt::Key_F8);
  }
  QCOMPARE(lines, (QList<int>{2, 4, 4, 4, 6}));
  QCOMPARE(a_values, (QStringList{"<none>", "0", "1", "2", "3"}));
}

QTEST_MAIN(BreakpointsTest)
#include "breakpoints_test.moc"
