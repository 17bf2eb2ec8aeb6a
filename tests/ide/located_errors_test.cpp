// Errors where they are: every parse diagnostic underlined and marked in the
// gutter once typing pauses, with its message on the line and the count in
// the status bar; a runtime failure at its line in the output panel and in
// the editor; a click on a "[第 N 行]" output line leads there.
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QToolTip>

#include "editor_support.h"
#include "ide/editor/code_editor.h"
#include "ide/editor/diagnostic_underlines.h"
#include "ide/editor/line_marks.h"
#include "ide/editor/line_number_gutter.h"
#include "ide/files/program_document.h"
#include "ide/main_window.h"
#include "ide/output/output_panel.h"
#include "stage/run_host.h"
#include "test_support.h"
#include "window_support.h"

using namespace kiv;
using kiv::test::output_texts;
using kiv::test::ShownEditor;
using kiv::test::wait_until_idle;

namespace {

using Marked = QMap<int, QString>;  // line -> a part of its message

// The numbers keep the order in which the gutter lists them. Callers compare the result with
// ascending lists, so that order counts.
QList<int> marked_in_gutter(const ide::LineNumberGutter& gutter) {
  QList<int> lines;
  for (const auto& n : gutter.drawn_numbers())
    if (n.marked) lines.append(n.number);
  return lines;
}

// The output panel's line that starts with `prefix`, or -1.
int output_line_starting(const ide::OutputPanel& panel, const QString& prefix) {
  // The index found here is also used as a block number in the panel's document, so one entry has
  // to stand for one line of output.
  const QStringList texts = output_texts(panel);
  for (int i = 0; i < texts.size(); ++i)
    if (texts[i].startsWith(prefix)) return i;
  return -1;
}

}  // namespace

// Tests of marks, underlines and tooltips use a lone ShownEditor; those that need a run, the
// status bar or the output panel use a ShownWindow. Some editor tests call highlight_code to get
// the marks at once, while the two about typing and other changes leave it out and wait for the
// check to start by itself.
class LocatedErrorsTest : public QObject {
  Q_OBJECT
 private slots:
  void everyDiagnosticIsMarkedAfterThePause_data();
  void everyDiagnosticIsMarkedAfterThePause();
  void theLineTooltipShowsMessagesAndHelp();
  void aBodyFaultIsMarkedAtItsOwnLineToo();
  void marksFollowEveryKindOfChange_data();
  void marksFollowEveryKindOfChange();
  void hintsStandInTheTooltipAndTheGutter();
  void statusBarCountsTheProblems();
  void runtimeFailureIsShownAtItsLineUntilEditedOrRunAgain();
  void clickingALineReferenceGoesToTheLine();
};

void LocatedErrorsTest::everyDiagnosticIsMarkedAfterThePause_data() {
  QTest::addColumn<QString>("program");
  QTest::addColumn<Marked>("marked");
  QTest::newRow("three different mistakes on one pass")
      << "/being/\nsm:/m/a/x=1/y=2\n/bot/b/txt/\"x\"/c=red\n/bot/d/txt/\"y\"/q=1\nprint(\"ok\")\n"
      << Marked{{2, "import sm"}, {3, "按钮色号必须是整数: c=red"}, {4, "无法识别的按钮属性: q="}};
  QTest::newRow("an else without if, found after the line checks") << "/being/\nprint(\"a\")\nelse:\n    print(\"b\")\n"
                                                                   << Marked{{3, "else"}};
  QTest::newRow("a missing entry line") << "print(\"a\")\n" << Marked{{1, "/being/"}};
  // The message quotes the statement without its four blanks, while the line number still counts
  // from the top of the program.
  QTest::newRow("indented text keeps its line") << "/being/\nfor(2):\n    wait(x y)\n" << Marked{{3, "wait(x y)"}};
  QTest::newRow("a clean program") << "/being/\nprint(\"a\")\n" << Marked{};
}

void LocatedErrorsTest::everyDiagnosticIsMarkedAfterThePause() {
  QFETCH(QString, program);
  QFETCH(Marked, marked);
  ShownEditor shown;
  // The spy has to exist before the text changes, because it records only signals sent after it
  // was made.
  QSignalSpy counts(shown.code, &ide::CodeEditor::problemCountChanged);
  shown.doc.replace_text(program);
  QTest::keyClick(shown.editor(), Qt::Key_End);
  // Nothing is checked before the typing pause.
  QVERIFY(shown.code->marks()->lines().isEmpty());
  // Keeps the event loop running until the lists agree or the time is up, so the pause can pass.
  // Map keys come in ascending order, as the marked lines must.
  QTRY_COMPARE(shown.code->marks()->lines(), marked.keys());

  // No further waiting from here on: underlines, gutter, messages and count have to be up to date
  // as soon as the marks are.
  QCOMPARE(shown.code->underlines()->underlined_lines(), marked.keys());
  QCOMPARE(marked_in_gutter(*shown.code->line_numbers()), marked.keys());
  for (auto it = marked.begin(); it != marked.end(); ++it) {
    const QStringList messages = shown.code->marks()->messages_on(it.key());
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].contains(it.value()), qPrintable(messages[0]));
  }
  QCOMPARE(shown.code->marks()->count(), marked.size());
  // `last` needs at least one recorded signal, and a clean program need not send any, hence the
  // condition.
  if (!marked.isEmpty()) QCOMPARE(counts.last().at(0).toInt(), marked.size());

  // The underline runs under the text only, in the colour of kw_err.
  for (const QTextEdit::ExtraSelection& s : shown.editor()->extraSelections()) {
    // The editor's list of extra selections can hold other highlights as well, so those that are
    // not diagnostic underlines are passed over.
    if (!ide::is_diagnostic_underline(s)) continue;
    // For "    wait(x y)" the underline covers "wait(x y)" and leaves out the four blanks.
    QCOMPARE(s.cursor.selectedText(), s.cursor.block().text().trimmed());
    QCOMPARE(s.format.underlineStyle(), QTextCharFormat::WaveUnderline);
    QCOMPARE(s.format.underlineColor(), ide::style_color(ide::EditorStyle::kw_err));
  }
}

void LocatedErrorsTest::theLineTooltipShowsMessagesAndHelp() {
  ShownEditor shown;
  shown.load("/being/\n/h/ball\n");
  shown.code->highlight_code();
  const QTextBlock line2 = shown.doc.text_document()->findBlockByNumber(1);
  // cursorRect gives viewport coordinates, which suit an event sent to the viewport. Four pixels
  // to the right of the line's start the point lies on its text.
  const QPoint on_line = shown.editor()->cursorRect(QTextCursor(line2)).center() + QPoint(4, 0);
  // The event is built by hand, so the test needs neither a real mouse nor Qt's tooltip delay. The
  // global point tells where on the screen the pointer would be.
  QHelpEvent over(QEvent::ToolTip, on_line, shown.editor()->viewport()->mapToGlobal(on_line));
  QApplication::sendEvent(shown.editor()->viewport(), &over);
  QTRY_VERIFY(QToolTip::isVisible());
  QVERIFY2(QToolTip::text().contains(QStringLiteral("结尾别忘了 /h/")), qPrintable(QToolTip::text()));
  QVERIFY(QToolTip::text().contains(QStringLiteral("隐藏 /h/")));

  // The gutter's marker tells the same message.
  const auto numbers = shown.code->line_numbers()->drawn_numbers();
  const QPoint marker(2, static_cast<int>(numbers[1].baseline) - 3);
  QHelpEvent over_marker(QEvent::ToolTip, marker, shown.code->line_numbers()->mapToGlobal(marker));
  QApplication::sendEvent(shown.code->line_numbers(), &over_marker);
  QTRY_VERIFY(QToolTip::text().contains(QStringLiteral("结尾别忘了 /h/")));
  // The help text is what sets the two tooltips apart. Its absence shows that the gutter's tooltip
  // has replaced the editor's, which contains the same message.
  QVERIFY(!QToolTip::text().contains(QStringLiteral("隐藏 /h/")));
  QToolTip::hideText();
}

// The diagnostic stays at the /def/ line and also underlines the body's line
// it is about; both tooltips name that line, and it counts as one problem.
void LocatedErrorsTest::aBodyFaultIsMarkedAtItsOwnLineToo() {
  ShownEditor shown;
  shown.load("/being/\n/def/(f):\n    print(\"a\")\n    if a:\n        zz zz\ndef f\n");
  shown.code->highlight_code();
  const ide::LineMarks* marks = shown.code->marks();
  QCOMPARE(marks->lines(), (QList<int>{2, 5}));
  QCOMPARE(shown.code->underlines()->underlined_lines(), (QList<int>{2, 5}));
  QCOMPARE(marked_in_gutter(*shown.code->line_numbers()), (QList<int>{2, 5}));
  // Two lines are marked but the count is 1, so the count cannot be taken from the number of
  // marked lines.
  QCOMPARE(marks->count(), 1);
  QCOMPARE(marks->marks_on(5), marks->marks_on(2));
  QVERIFY(marks->messages_on(5).front().contains(QStringLiteral("函数体语句无法识别: zz zz")));

  // Lines are counted from 1 and blocks from 0, hence `line - 1` below.
  for (int line : {2, 5}) {
    const QTextBlock block = shown.doc.text_document()->findBlockByNumber(line - 1);
    const QPoint on_line = shown.editor()->cursorRect(QTextCursor(block)).center() + QPoint(4, 0);
    QHelpEvent over(QEvent::ToolTip, on_line, shown.editor()->viewport()->mapToGlobal(on_line));
    QApplication::sendEvent(shown.editor()->viewport(), &over);
    QTRY_VERIFY(QToolTip::isVisible());
    const QString tip = QToolTip::text();
    QVERIFY2(tip.contains(QStringLiteral("函数 f 的函数体第 2 行有错")), qPrintable(tip));
    QVERIFY2(tip.contains(QStringLiteral("↳ 函数体里出错的语句在第 5 行")), qPrintable(tip));
    QToolTip::hideText();
  }
}

// Edits that no key release announces: replace all and dropped text put new
// text in, a menu's delete takes a line out, undo brings the old one back.
void LocatedErrorsTest::marksFollowEveryKindOfChange_data() {
  QTest::addColumn<int>("how");
  QTest::addColumn<QList<int>>("marked");
  QTest::newRow("all text replaced at once") << 0 << QList<int>{2, 3};
  QTest::newRow("a faulty line deleted") << 1 << QList<int>{};
  QTest::newRow("the deletion undone") << 2 << QList<int>{3};
}

void LocatedErrorsTest::marksFollowEveryKindOfChange() {
  QFETCH(int, how);
  QFETCH(QList<int>, marked);
  ShownEditor shown;
  shown.load("/being/\nprint(\"a\")\nelse\n");
  shown.code->highlight_code();
  QCOMPARE(shown.code->marks()->lines(), QList<int>{3});
  // A cursor made on the document edits without a key event, so the change of the text itself has
  // to start the new check.
  QTextCursor cur(shown.doc.text_document());
  if (how == 0) {
    cur.select(QTextCursor::Document);
    cur.insertText("/being/\nPrint(\"a\")\nelse\n");
  } else {
    cur.setPosition(shown.doc.text_document()->findBlockByNumber(2).position() - 1);
    cur.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cur.removeSelectedText();
    if (how == 2) shown.editor()->undo();
  }
  // highlight_code is not called again after the edit; waiting here gives the editor time to check
  // by itself.
  QTRY_COMPARE(shown.code->marks()->lines(), marked);
  QTRY_COMPARE(shown.code->underlines()->underlined_lines(), marked);
  QCOMPARE(shown.code->marks()->count(), marked.size());
}

void LocatedErrorsTest::hintsStandInTheTooltipAndTheGutter() {
  ShownEditor shown;
  shown.load("/being/\nPrint(\"a\")\nn = 3\nfor n:\n    n = 0\n");
  shown.code->highlight_code();
  ide::LineMarks* marks = shown.code->marks();
  QVERIFY2(marks->hint_on(2).contains(QStringLiteral("改成：print(\"a\")")), qPrintable(marks->hint_on(2)));
  // The condition loop over a number is hinted, not counted as a problem.
  QVERIFY(marks->hint_on(4).contains(QStringLiteral("for(n):")));
  QCOMPARE(marks->lines(), QList<int>{2});
  QCOMPARE(marks->count(), 1);
  const auto numbers = shown.code->line_numbers()->drawn_numbers();
  QVERIFY(numbers[1].hinted && numbers[1].marked);
  QVERIFY(numbers[3].hinted && !numbers[3].marked);
  QVERIFY(!numbers[2].hinted);

  const QTextBlock line2 = shown.doc.text_document()->findBlockByNumber(1);
  const QPoint on_line = shown.editor()->cursorRect(QTextCursor(line2)).center() + QPoint(4, 0);
  QHelpEvent over(QEvent::ToolTip, on_line, shown.editor()->viewport()->mapToGlobal(on_line));
  QApplication::sendEvent(shown.editor()->viewport(), &over);
  QTRY_VERIFY(QToolTip::isVisible());
  const QString tip = QToolTip::text();
  QVERIFY2(tip.contains(QStringLiteral("⚠ 看不懂这一行：")) && tip.contains(QStringLiteral("(Signal unknown)")),
           qPrintable(tip));
  // The hint has to come after the error message. A missing 💡 gives -1 and fails as well, since
  // the check above has shown that ⚠ is there.
  QVERIFY(tip.indexOf(QStringLiteral("💡")) > tip.indexOf(QStringLiteral("⚠")));
  QToolTip::hideText();
}

void LocatedErrorsTest::statusBarCountsTheProblems() {
  test::ShownWindow ed;
  ed.document()->replace_text("/being/\nsm:/m/a/x=1/y=2\nelse\n/h/b\nprint(\"ok\")\n");
  QCOMPARE(ed.problems_label()->text(), QStringLiteral("⚠ 3 个问题"));
  QVERIFY(ed.problems_label()->isVisible());
  QVERIFY(ed.status_bar()->text().startsWith(QStringLiteral("KIV v0.9  |  行数: ")));
  // A click on the count goes to the next problem line, round to the first.
  ed.code_editor()->editor()->moveCursor(QTextCursor::Start);
  for (int want : {2, 3, 4, 2}) {
    QTest::mouseClick(ed.problems_label(), Qt::LeftButton);
    QCOMPARE(ed.code_editor()->editor()->textCursor().blockNumber() + 1, want);
  }
  // With no problems left the label disappears instead of showing a zero.
  ed.document()->replace_text("/being/\nprint(\"ok\")\n");
  QVERIFY(!ed.problems_label()->isVisible());
}

// The line of the failing statement: its own line inside a function body.
void LocatedErrorsTest::runtimeFailureIsShownAtItsLineUntilEditedOrRunAgain() {
  test::ShownWindow ed;
  ed.document()->replace_text("/being/\n/def/(f)\n    print(\"a\")\n    print(zz)\ndef f\n");
  ed.run_host()->run_code();
  wait_until_idle(ed);
  const QStringList out = output_texts(*ed.output());
  QVERIFY2(output_line_starting(*ed.output(), QStringLiteral("[第 4 行] 找不到这东西：")) >= 0,
           qPrintable(out.join('\n')));
  ide::CodeEditor* code = ed.code_editor();
  QCOMPARE(code->marks()->lines(), QList<int>{4});
  // The program parses without faults, so this mark comes from the run and is labelled as such.
  QCOMPARE(code->marks()->marks_on(4).front().source, ide::MarkSource::Run);
  QCOMPARE(code->underlines()->underlined_lines(), QList<int>{4});
  QCOMPARE(ed.problems_label()->text(), QStringLiteral("⚠ 1 个问题"));

  // A line typed above it moves the mark along; an edit of its line drops it.
  QTextCursor cur(ed.document()->text_document());
  cur.insertText("^ 注释 ^\n");
  QCOMPARE(code->marks()->lines(), QList<int>{5});
  cur.setPosition(ed.document()->text_document()->findBlockByNumber(4).position() + 4);
  cur.insertText(" ");
  QVERIFY(code->marks()->lines().isEmpty());

  // The next run forgets the last one's failure.
  ed.document()->replace_text("/being/\nprint(zz)\n");
  ed.run_host()->run_code();
  wait_until_idle(ed);
  QCOMPARE(code->marks()->lines(), QList<int>{2});
  ed.document()->replace_text("/being/\nprint(\"ok\")\n");
  QVERIFY(code->marks()->lines().isEmpty());
  ed.code_editor()->marks()->add_run_failure({2, "x"});
  ed.run_host()->run_code();
  // Checked before waiting: the old mark has to go when the run starts, not when its result
  // arrives.
  QVERIFY(code->marks()->lines().isEmpty());
  wait_until_idle(ed);

  // The failure's hint, from what the failure is about: a misspelt variable.
  ed.document()->replace_text("/being/\nscore = 1\nprint(str scroe)\n");
  ed.run_host()->run_code();
  wait_until_idle(ed);
  QCOMPARE(code->marks()->lines(), QList<int>{3});
  QVERIFY2(code->marks()->hint_on(3).contains(QStringLiteral("是不是想写 score")),
           qPrintable(code->marks()->hint_on(3)));
}

void LocatedErrorsTest::clickingALineReferenceGoesToTheLine() {
  test::ShownWindow ed;
  ed.document()->replace_text("/being/\nprint(\"a\")\nn = 1\nprint(zz)\nprint(\"b\")\n");
  ed.run_host()->run_code();
  wait_until_idle(ed);
  ide::OutputPanel* panel = ed.output();
  const int row = output_line_starting(*panel, QStringLiteral("[第 4 行]"));
  // A row of -1 names no block, so the test ends here before a click position is worked out from
  // it.
  QVERIFY(row >= 0);
  const QTextBlock block = panel->document()->findBlockByNumber(row);
  // Twenty pixels to the right of the row's start, so that the click falls on the text of the
  // reference.
  const QPoint at = panel->cursorRect(QTextCursor(block)).center() + QPoint(20, 0);

  // A line that names no program line leads nowhere.
  const QTextBlock other = panel->document()->findBlockByNumber(0);
  QTest::mouseClick(panel->viewport(), Qt::LeftButton, {}, panel->cursorRect(QTextCursor(other)).center());
  // A successful jump selects the program line, so an editor without a selection shows that this
  // click did nothing.
  QVERIFY(!ed.code_editor()->editor()->textCursor().hasSelection());

  QTest::mouseClick(panel->viewport(), Qt::LeftButton, {}, at);
  const QTextCursor cur = ed.code_editor()->editor()->textCursor();
  QCOMPARE(cur.blockNumber(), 3);
  // The line is selected backwards: the anchor is at its end and the cursor at its start, so the
  // cursor stands in front of the statement.
  QCOMPARE(cur.position(), cur.block().position());
  QCOMPARE(cur.selectedText(), QStringLiteral("print(zz)"));
  // The click was made in the output panel, so the focus has to move to the editor for typing to
  // go there. The wait allows for focus changes that arrive through the event loop.
  QTRY_VERIFY(ed.code_editor()->editor()->hasFocus());
}

// Supplies `main` with a QApplication. The .moc file is included below because the Q_OBJECT class
// is defined in this source file and not in a header.
QTEST_MAIN(LocatedErrorsTest)
#include "located_errors_test.moc"
