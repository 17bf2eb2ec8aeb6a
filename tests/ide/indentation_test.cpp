// Indentation from the keyboard: the indentation Return gives the next line,
// Tab and Shift+Tab on the cursor's line and on several selected lines.
#include <QTest>

#include "editor_support.h"
#include "ide/editor/diagnostic_underlines.h"
#include "ide/editor/indent_hints.h"
#include "ide/editor/line_marks.h"

using namespace kiv;
using kiv::test::ShownEditor;

namespace {

// `|` marks the cursor in `line`; the cursor is put there.
void put_cursor(ShownEditor& shown, const QString& line) {
  // The bar is taken out before loading, so the index found in `line` is also the cursor's place
  // in the loaded text. `line` must hold a `|`: without one indexOf gives -1, which is no position
  // in the document.
  shown.load(QString(line).remove(QLatin1Char('|')));
  QTextCursor cur = shown.editor()->textCursor();
  // Positions count from the start of the document, with one for a line break, so "a\n|    b"
  // gives 2, the start of the second line.
  cur.setPosition(static_cast<int>(line.indexOf(QLatin1Char('|'))));
  shown.editor()->setTextCursor(cur);
}

// Selects from the start of line `first` to column `end_column` of line
// `last` (0-based lines).
void select_lines(ShownEditor& shown, int first, int last, int end_column) {
  QTextDocument* doc = shown.doc.text_document();
  QTextCursor cur(doc->findBlockByNumber(first));
  cur.setPosition(doc->findBlockByNumber(last).position() + end_column, QTextCursor::KeepAnchor);
  shown.editor()->setTextCursor(cur);
}

}  // namespace

// QTest pairs a test slot with the slot of the same name ending in `_data` and runs it once for
// each row; a slot without such a partner runs once. Tests that need an editor build their own
// ShownEditor, so no text, cursor or undo history carries over from one row to the next.
class IndentationTest : public QObject {
  Q_OBJECT
 private slots:
  void returnIndentsTheNextLine_data();
  void returnIndentsTheNextLine();
  void returnInsideALineTakesTheTextBeforeTheCursor();
  void shiftTabRemovesUpToOneLevel_data();
  void shiftTabRemovesUpToOneLevel();
  void tabAndShiftTabOnSeveralLines_data();
  void tabAndShiftTabOnSeveralLines();
  void eachLineCommandIsOneUndoStep();
  void backspaceInLeadingBlanks_data();
  void backspaceInLeadingBlanks();
  void hintsForIndentationOffTheLevels_data();
  void hintsForIndentationOffTheLevels();
  void hintShowsInTheMarksButIsNoProblem();
};

// A line that opens a block gives its own indentation plus four, so four blanks become eight;
// other lines pass on what they have. Rows come in near pairs that differ in what decides the
// case, such as a colon before a comment and a colon inside one.
void IndentationTest::returnIndentsTheNextLine_data() {
  QTest::addColumn<QString>("line");
  QTest::addColumn<QString>("next_indent");
  const QString four = QStringLiteral("    "), eight = QStringLiteral("        ");
  QTest::newRow("counted loop") << "for(3):" << four;
  QTest::newRow("nested counted loop") << "    for(3):" << eight;
  QTest::newRow("conditional loop") << "for a > 3:" << four;
  QTest::newRow("branch") << "if a == 1:" << four;
  QTest::newRow("else") << "else:" << four;
  QTest::newRow("colon before a comment") << "for(3): ^三次^" << four;
  QTest::newRow("button") << "/bot/A/txt/\"开始\"/x=0/y=0" << four;
  QTest::newRow("item") << "/p/B/txt/\"B\"" << four;
  QTest::newRow("older button form") << "按钮 a \"开始\" x=0 y=0" << four;
  QTest::newRow("indented button") << "    /bot/A/txt/\"A\"" << eight;
  QTest::newRow("touch line") << "/e/ball/e/" << four;
  // The statement after `#` is already the body, so no block of lines follows and nothing is
  // added.
  QTest::newRow("touch line with its statement") << "/e/ball/e/#print(\"hit\")"
                                                 << "";
  QTest::newRow("function with a body of lines") << "/def/(greet) /v/name" << four;
  QTest::newRow("function with a # body") << "/def/(greet)#print(\"hi\")"
                                          << "";
  QTest::newRow("plain statement keeps none") << "print(\"a\")"
                                              << "";
  QTest::newRow("plain statement keeps its own") << "    print(\"a\")" << four;
  QTest::newRow("colon inside quotes only") << "print(\"for:\")"
                                            << "";
  QTest::newRow("colon in a comment only") << "x = 1 ^note:^"
                                           << "";
  // Six blanks stay six: Return copies the indentation as it is and does not round it to a level
  // of four.
  QTest::newRow("blank line keeps its blanks") << "      "
                                               << "      ";
  QTest::newRow("Chinese text") << "    print(\"你好：\")" << four;
}

void IndentationTest::returnIndentsTheNextLine() {
  QFETCH(QString, line);
  QFETCH(QString, next_indent);
  ShownEditor shown;
  // The cursor is not placed here. The expected text has the break after `line`, so the test
  // relies on load leaving the cursor at the end.
  shown.load(QStringLiteral("/being/\n") + line);
  QTest::keyClick(shown.editor(), Qt::Key_Return);
  QCOMPARE(shown.doc.text(), QStringLiteral("/being/\n") + line + QLatin1Char('\n') + next_indent);
  // The cursor must stand behind the new blanks, or the next typed character would land in front
  // of them.
  QCOMPARE(shown.editor()->textCursor().positionInBlock(), next_indent.size());
}

// What follows the cursor moves down to the indented line; a selection is
// replaced by the break.
void IndentationTest::returnInsideALineTakesTheTextBeforeTheCursor() {
  ShownEditor shown;
  shown.load(QStringLiteral("  if a == 1:print(\"x\")"));
  QTextCursor cur = shown.editor()->textCursor();
  // Positions 12 to 13 hold the "p" of print, just after the colon. The text before the selection
  // ends in a colon and has two blanks, so the new line gets 2 + 4 = 6 blanks, followed by what is
  // left, "rint".
  cur.setPosition(12);
  cur.setPosition(13, QTextCursor::KeepAnchor);
  shown.editor()->setTextCursor(cur);
  QTest::keyClick(shown.editor(), Qt::Key_Return);
  QCOMPARE(shown.doc.text(), QStringLiteral("  if a == 1:\n      rint(\"x\")"));
}

// Shift+Tab takes away four blanks, or as many as there are: six leave two, five leave one, two
// leave none. It does not stop at a multiple of four, as Backspace does.
void IndentationTest::shiftTabRemovesUpToOneLevel_data() {
  QTest::addColumn<QString>("line");
  QTest::addColumn<QString>("result");
  QTest::newRow("six blanks") << "      a"
                              << "  a";
  QTest::newRow("two blanks") << "  a"
                              << "a";
  QTest::newRow("none") << "a"
                        << "a";
  QTest::newRow("blanks only") << "     "
                               << " ";
}

void IndentationTest::shiftTabRemovesUpToOneLevel() {
  QFETCH(QString, line);
  QFETCH(QString, result);
  ShownEditor shown;
  shown.load(line);
  // Qt reports Shift+Tab as Key_Backtab with Shift held, not as Key_Tab.
  QTest::keyClick(shown.editor(), Qt::Key_Backtab, Qt::ShiftModifier);
  QCOMPARE(shown.doc.text(), result);
}

void IndentationTest::tabAndShiftTabOnSeveralLines_data() {
  QTest::addColumn<int>("last_line");
  QTest::addColumn<int>("end_column");
  QTest::addColumn<QString>("indented");
  QTest::addColumn<QString>("unindented");
  // The selection ends behind "c", so "c" is indented and "d" is not. The line "  b" goes from two
  // blanks to six, which shows that Tab adds a full four to it instead of filling up to a level.
  QTest::newRow("four lines, one empty") << 3 << 1 << "    a\n      b\n\n    c\nd"
                                         << "a\nb\n\nc\nd";
  // Dragging down to the start of a line does not take that line.
  QTest::newRow("ends at a line's start") << 3 << 0 << "    a\n      b\n\nc\nd"
                                          << "a\nb\n\nc\nd";
}

// Lines 0 to last_line of "a\n  b\n\nc\nd" (an empty line among them stays
// empty); the lines stay selected, so Shift+Tab follows at once.
void IndentationTest::tabAndShiftTabOnSeveralLines() {
  QFETCH(int, last_line);
  QFETCH(int, end_column);
  QFETCH(QString, indented);
  QFETCH(QString, unindented);
  ShownEditor shown;
  shown.load(QStringLiteral("a\n  b\n\nc\nd"));
  select_lines(shown, 0, last_line, end_column);
  QTest::keyClick(shown.editor(), Qt::Key_Tab);
  QCOMPARE(shown.doc.text(), indented);
  // Two presses are needed to empty the margin: the first takes back the four blanks of Tab, the
  // second the two that "b" had from the start. Lines without blanks pass the second press
  // unchanged. Nothing is selected again in between, so this also fails if a key drops the
  // selection.
  QTest::keyClick(shown.editor(), Qt::Key_Backtab, Qt::ShiftModifier);
  QTest::keyClick(shown.editor(), Qt::Key_Backtab, Qt::ShiftModifier);
  QCOMPARE(shown.doc.text(), unindented);
}

void IndentationTest::eachLineCommandIsOneUndoStep() {
  ShownEditor shown;
  shown.load(QStringLiteral("a\nb\nc"));
  select_lines(shown, 0, 2, 1);
  QTest::keyClick(shown.editor(), Qt::Key_Tab);
  QCOMPARE(shown.doc.text(), QStringLiteral("    a\n    b\n    c"));
  // One Ctrl+Z has to bring back all three lines. If each line were a step of its own, two of them
  // would still be indented.
  QTest::keyClick(shown.editor(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(shown.doc.text(), QStringLiteral("a\nb\nc"));
}

// Inside leading blanks Backspace goes back to the next lower multiple of four: 8 and 6 both give
// 4, and 4 and 1 give 0. Behind text it deletes one character, even if that character is a blank.
void IndentationTest::backspaceInLeadingBlanks_data() {
  QTest::addColumn<QString>("line");  // `|` is the cursor
  QTest::addColumn<QString>("result");
  QTest::newRow("one level") << "    |a"
                             << "|a";
  QTest::newRow("two levels") << "        |a"
                              << "    |a";
  QTest::newRow("off the levels goes back to one") << "      |a"
                                                   << "    |a";
  QTest::newRow("one blank") << " |a"
                             << "|a";
  QTest::newRow("blank line") << "        |"
                              << "    |";
  // The level is counted from the cursor's column, 6, not from the eight blanks of the whole line.
  // Two blanks go and the two behind the cursor stay.
  QTest::newRow("cursor inside the blanks") << "      |  a"
                                            << "    |  a";
  QTest::newRow("after text: one character") << "    ab|"
                                             << "    a|";
  QTest::newRow("blank after text") << "a    |"
                                    << "a   |";
  // At column 0 there are no blanks to remove, so the line break goes and the blanks of "b" stay
  // behind the cursor.
  QTest::newRow("start of line joins the lines") << "a\n|    b"
                                                 << "a|    b";
}

void IndentationTest::backspaceInLeadingBlanks() {
  QFETCH(QString, line);
  QFETCH(QString, result);
  ShownEditor shown;
  put_cursor(shown, line);
  QTest::keyClick(shown.editor(), Qt::Key_Backspace);
  const int at = shown.editor()->textCursor().position();
  // Putting the bar back at the cursor checks text and cursor position in one comparison.
  QCOMPARE(shown.doc.text().insert(at, QLatin1Char('|')), result);
  // One undo brings all the blanks back.
  shown.editor()->undo();
  QCOMPARE(shown.doc.text(), QString(line).remove(QLatin1Char('|')));
}

// The offered level is the nearer multiple of four, as with 5 to 4 and 7 to 8. At the same
// distance the enclosing block decides: six goes to 8 under an `if` at four, but to 4 under a loop
// at the margin. Where no hint is expected, `level` is not read.
void IndentationTest::hintsForIndentationOffTheLevels_data() {
  QTest::addColumn<QString>("program");
  QTest::addColumn<QList<int>>("lines");
  QTest::addColumn<int>("level");  // the level offered on the first line
  QTest::newRow("six under a block: eight") << "/being/\nfor(3):\n    if a = 1:\n      print(\"a\")\n"
                                            << QList<int>{4} << 8;
  QTest::newRow("two under the top: four, not out of the block") << "/being/\nfor(3):\n  print(\"a\")\n"
                                                                 << QList<int>{3} << 4;
  QTest::newRow("six under the top block: four") << "/being/\nfor(3):\n      print(\"a\")\n" << QList<int>{3} << 4;
  QTest::newRow("five: four") << "/being/\nfor(3):\n     print(\"a\")\n" << QList<int>{3} << 4;
  QTest::newRow("seven: eight") << "/being/\nfor(3):\n       print(\"a\")\n" << QList<int>{3} << 8;
  QTest::newRow("under a button") << "/being/\n/bot/b/txt/\"b\"/x=0/y=0\n   print(\"a\")\n" << QList<int>{3} << 4;
  QTest::newRow("levels of four: none") << "/being/\nfor(3):\n    print(\"a\")\n        \n" << QList<int>{} << 0;
  QTest::newRow("not under a block: none") << "/being/\nprint(\"a\")\n  print(\"b\")\n" << QList<int>{} << 0;
  QTest::newRow("blank lines: none") << "/being/\nfor(3):\n   \n    print(\"a\")\n" << QList<int>{} << 0;
}

void IndentationTest::hintsForIndentationOffTheLevels() {
  QFETCH(QString, program);
  QFETCH(QList<int>, lines);
  QFETCH(int, level);
  // The map is keyed by line number counted from 1 and is walked in ascending order, so `found`
  // can be compared directly with the expected list.
  const std::map<int, QString> hints = ide::indentation_hints(program);
  QList<int> found;
  for (const auto& [line, text] : hints) found << line;
  QCOMPARE(found, lines);
  // A failed comparison above has already left the test, so the first expected line is sure to be
  // a key here and `at` cannot throw.
  if (!lines.isEmpty())
    QVERIFY2(hints.at(lines.front()).contains(QStringLiteral("建议改成 %1 个空格").arg(level)),
             qPrintable(hints.at(lines.front())));
}

// Advice, not an error: the gutter and the tooltip show it, the problem
// count and the underlines do not.
void IndentationTest::hintShowsInTheMarksButIsNoProblem() {
  ShownEditor shown;
  shown.load("/being/\nfor(3):\n      print(\"a\")\n");
  // The check is called directly and the marks are read straight after it, with no wait for a
  // typing pause.
  shown.code->highlight_code();
  ide::LineMarks* marks = shown.code->marks();
  QVERIFY(marks->hint_on(3).contains(QStringLiteral("缩进了 6 个空格")));
  QCOMPARE(marks->count(), 0);
  QCOMPARE(marks->lines(), QList<int>{});
  QCOMPARE(shown.code->underlines()->underlined_lines(), QList<int>{});
  bool hinted = false;
  for (const auto& n : shown.code->line_numbers()->drawn_numbers())
    if (n.number == 3) hinted = n.hinted && !n.marked;
  QVERIFY(hinted);
}

QTEST_MAIN(IndentationTest)
#include "indentation_test.moc"
