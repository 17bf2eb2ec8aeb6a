// Indentation from the keyboard: the indentation Return gives the next line,
// Tab and Shift+Tab on the cursor's line and on several selected lines.
#include <QTest>

#include "editor_support.h"

using namespace kiv;
using kiv::test::ShownEditor;

namespace {

// Selects from the start of line `first` to column `end_column` of line
// `last` (0-based lines).
void select_lines(ShownEditor& shown, int first, int last, int end_column) {
  QTextDocument* doc = shown.doc.text_document();
  QTextCursor cur(doc->findBlockByNumber(first));
  // Positions count from the start of the document, line breaks included. In "a\n  b\n\nc\nd" the
  // line with c starts at 7, so last = 3 with end_column = 1 puts the cursor at 8, while the
  // anchor stays at the start of `first`.
  cur.setPosition(doc->findBlockByNumber(last).position() + end_column, QTextCursor::KeepAnchor);
  shown.editor()->setTextCursor(cur);
}

}  // namespace

// Each test loads a text into a shown editor, sends real key events and compares the whole
// document, so a change to a line that should have been left alone fails too. One level of
// indentation is four blanks throughout.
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
};

// next_indent is all the new line holds: the line's own indentation, plus four blanks if the line
// opens a block. An indented button line therefore gives 4 + 4 = 8.
void IndentationTest::returnIndentsTheNextLine_data() {
  QTest::addColumn<QString>("line");
  QTest::addColumn<QString>("next_indent");
  const QString four = QStringLiteral("    "), eight = QStringLiteral("        ");
  QTest::newRow("counted loop") << "for(3):" << four;
  QTest::newRow("nested counted loop") << "    for(3):" << eight;
  QTest::newRow("conditional loop") << "for a > 3:" << four;
  QTest::newRow("branch") << "if a == 1:" << four;
  QTest::newRow("else") << "else:" << four;
  // The colon still counts as the line's end when only a ^comment^ follows it; a colon within the
  // comment or within quotes does not, as later rows show.
  QTest::newRow("colon before a comment") << "for(3): ^三次^" << four;
  QTest::newRow("button") << "/bot/A/txt/\"开始\"/x=0/y=0" << four;
  QTest::newRow("item") << "/p/B/txt/\"B\"" << four;
  QTest::newRow("older button form") << "按钮 a \"开始\" x=0 y=0" << four;
  QTest::newRow("indented button") << "    /bot/A/txt/\"A\"" << eight;
  QTest::newRow("touch line") << "/e/ball/e/" << four;
  // The statement after # completes the line, so no block follows and nothing is added. The same
  // holds for a function with a # body below.
  QTest::newRow("touch line with its statement") << "/e/ball/e/#print(\"hit\")" << "";
  QTest::newRow("function with a body of lines") << "/def/(greet) /v/name" << four;
  QTest::newRow("function with a # body") << "/def/(greet)#print(\"hi\")" << "";
  QTest::newRow("plain statement keeps none") << "print(\"a\")" << "";
  QTest::newRow("plain statement keeps its own") << "    print(\"a\")" << four;
  QTest::newRow("colon inside quotes only") << "print(\"for:\")" << "";
  QTest::newRow("colon in a comment only") << "x = 1 ^note:^" << "";
  QTest::newRow("blank line keeps its blanks") << "      " << "      ";
  QTest::newRow("Chinese text") << "    print(\"你好：\")" << four;
}

void IndentationTest::returnIndentsTheNextLine() {
  QFETCH(QString, line);
  QFETCH(QString, next_indent);
  ShownEditor shown;
  // The tested line comes second, after /being/. No cursor is set before Return, so the expected
  // text relies on load leaving it at the end.
  shown.load(QStringLiteral("/being/\n") + line);
  QTest::keyClick(shown.editor(), Qt::Key_Return);
  QCOMPARE(shown.doc.text(), QStringLiteral("/being/\n") + line + QLatin1Char('\n') + next_indent);
  // The cursor has to stand after the new indentation, ready for typing, and not at column 0.
  QCOMPARE(shown.editor()->textCursor().positionInBlock(), next_indent.size());
}

// What follows the cursor moves down to the indented line; a selection is
// replaced by the break.
void IndentationTest::returnInsideALineTakesTheTextBeforeTheCursor() {
  ShownEditor shown;
  shown.load(QStringLiteral("  if a == 1:print(\"x\")"));
  QTextCursor cur = shown.editor()->textCursor();
  // Position 12 is just after the colon, and 12 to 13 selects the p of print. The text before the
  // selection opens a block, so the new line gets 2 + 4 = 6 blanks, followed by the remaining
  // rint("x").
  cur.setPosition(12);
  cur.setPosition(13, QTextCursor::KeepAnchor);
  shown.editor()->setTextCursor(cur);
  QTest::keyClick(shown.editor(), Qt::Key_Return);
  QCOMPARE(shown.doc.text(), QStringLiteral("  if a == 1:\n      rint(\"x\")"));
}

// At most four blanks go: six leave two and five leave one. A line with fewer loses what it has,
// and one with none is unchanged.
void IndentationTest::shiftTabRemovesUpToOneLevel_data() {
  QTest::addColumn<QString>("line");
  QTest::addColumn<QString>("result");
  QTest::newRow("six blanks") << "      a" << "  a";
  QTest::newRow("two blanks") << "  a" << "a";
  QTest::newRow("none") << "a" << "a";
  QTest::newRow("blanks only") << "     " << " ";
}

void IndentationTest::shiftTabRemovesUpToOneLevel() {
  QFETCH(QString, line);
  QFETCH(QString, result);
  ShownEditor shown;
  shown.load(line);
  // Qt reports Shift+Tab as Key_Backtab, not as Key_Tab with Shift.
  QTest::keyClick(shown.editor(), Qt::Key_Backtab, Qt::ShiftModifier);
  QCOMPARE(shown.doc.text(), result);
}

void IndentationTest::tabAndShiftTabOnSeveralLines_data() {
  QTest::addColumn<int>("last_line");
  QTest::addColumn<int>("end_column");
  QTest::addColumn<QString>("indented");
  // The state after one Tab and two Shift+Tabs, not after a single one.
  QTest::addColumn<QString>("unindented");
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
  // The first Shift+Tab takes back what Tab added; the second removes the two blanks b had from
  // the start, so its indentation goes 6, 2, 0. Lines already at column 0 stay as they are.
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
  // A single Ctrl+Z has to restore all three lines; one undo step for each line would leave two of
  // them indented.
  QTest::keyClick(shown.editor(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(shown.doc.text(), QStringLiteral("a\nb\nc"));
}

QTEST_MAIN(IndentationTest)
#include "indentation_test.moc"
