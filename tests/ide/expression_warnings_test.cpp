// Expressions that will fail when they run are underlined as warnings once
// typing pauses: under their faulty part only, in the warning colour, with
// a hollow sign in the gutter, their text in the tooltip and a count of
// their own in the status bar. An error on the same line comes first.
#include <QLabel>
#include <QTest>
#include <QTextBlock>
#include <QToolTip>

#include "editor_support.h"
#include "ide/editor/code_editor.h"
#include "ide/editor/diagnostic_underlines.h"
#include "ide/editor/editor_styles.h"
#include "ide/editor/gutter_markers.h"
#include "ide/editor/line_marks.h"
#include "ide/editor/line_number_gutter.h"
#include "ide/files/program_document.h"
#include "ide/main_window.h"
#include "stage/run_host.h"
#include "test_support.h"
#include "window_support.h"

using namespace kiv;
using kiv::test::ShownEditor;
using kiv::test::wait_until_idle;
using Stretch = ide::DiagnosticUnderlines::Stretch;

namespace {

QList<int> warned_in_gutter(const ide::LineNumberGutter& gutter) {
  QList<int> lines;
  for (const auto& n : gutter.drawn_numbers())
    if (n.warned) lines.append(n.number);
  return lines;
}

QString tooltip_on_line(ShownEditor& shown, int line) {
  const QTextBlock block = shown.doc.text_document()->findBlockByNumber(line - 1);
  const QPoint on_line = shown.editor()->cursorRect(QTextCursor(block)).center() + QPoint(4, 0);
  QHelpEvent over(QEvent::ToolTip, on_line, shown.editor()->viewport()->mapToGlobal(on_line));
  QApplication::sendEvent(shown.editor()->viewport(), &over);
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

}  // namespace

class ExpressionWarningsTest : public QObject {
  Q_OBJECT
 private slots:
  void theUnderlineComesAfterThePauseAndGoesWhenFixed();
  void warningsOfSeveralKindsUnderTheirColumns();
  void anErrorOnTheLineComesFirst();
  void statusBarCountsWarningsApart();
};

void ExpressionWarningsTest::theUnderlineComesAfterThePauseAndGoesWhenFixed() {
  ShownEditor shown;
  shown.load("/being/\nprint(\"a\")\n");
  shown.code->highlight_code();
  QTest::keyClicks(shown.editor(), "a = 1 +");
  // Nothing is checked before the typing pause.
  QVERIFY(shown.code->highlight_pending());
  QVERIFY(shown.code->underlines()->warning_underlines().isEmpty());
  QTRY_COMPARE(shown.code->underlines()->warning_underlines(), (QList<Stretch>{{3, 6, 7}}));
  // A warning is no error: the line has no error underline or count.
  QVERIFY(shown.code->underlines()->underlined_lines().isEmpty());
  QCOMPARE(shown.code->marks()->count(), 0);
  QCOMPARE(shown.code->marks()->warning_count(), 1);
  QCOMPARE(warned_in_gutter(*shown.code->line_numbers()), QList<int>{3});
  for (const QTextEdit::ExtraSelection& s : shown.editor()->extraSelections()) {
    if (!ide::is_warning_underline(s)) continue;
    QCOMPARE(s.cursor.selectedText(), QStringLiteral("+"));
    QCOMPARE(s.format.underlineStyle(), QTextCharFormat::WaveUnderline);
    QCOMPARE(s.format.underlineColor(), ide::WARNING_COLOR);
    QVERIFY(s.format.underlineColor() != ide::style_color(ide::EditorStyle::kw_err));
  }
  const QString tip = tooltip_on_line(shown, 3);
  QVERIFY2(tip.contains(QStringLiteral("运算符后面缺少数值")), qPrintable(tip));
  QToolTip::hideText();

  QTest::keyClicks(shown.editor(), " 2");
  QTRY_VERIFY(shown.code->underlines()->warning_underlines().isEmpty());
  QCOMPARE(shown.code->marks()->warning_count(), 0);
  QVERIFY(warned_in_gutter(*shown.code->line_numbers()).isEmpty());
}

// Columns count characters, as the line shows them, Chinese ones included;
// the stretches are given as the line's string counts (two for a character
// beyond the 16-bit range).
void ExpressionWarningsTest::warningsOfSeveralKindsUnderTheirColumns() {
  ShownEditor shown;
  shown.load(
      "/being/\nimport kiv-if\n小球 = 3 & 4\nif \"abc\" > 3:\n    print(\"x\")\nb = [1, , 2]\nzz zz\nif a == 1:\n"
      "    print(\"y\")\ne = \"😀\" + 1 +\n");
  shown.code->highlight_code();
  QCOMPARE(shown.code->underlines()->warning_underlines(),
           (QList<Stretch>{{3, 7, 8}, {4, 3, 8}, {6, 8, 9}, {8, 5, 7}, {10, 13, 14}}));
  // The unrecognised line is an error, and the warnings around it stay.
  QCOMPARE(shown.code->underlines()->underlined_lines(), QList<int>{7});
}

// A runtime failure on a warned line: its underline and its sign are the
// error's, and the tooltip gives the error first.
void ExpressionWarningsTest::anErrorOnTheLineComesFirst() {
  test::ShownWindow ed;
  ed.document()->replace_text("/being/\nprint(\"a\")\nb = 1 +\n");
  ide::CodeEditor* code = ed.code_editor();
  QCOMPARE(code->underlines()->warning_underlines(), (QList<Stretch>{{3, 6, 7}}));
  ed.run_host()->run_code();
  wait_until_idle(ed);
  QTRY_COMPARE(code->marks()->lines(), QList<int>{3});
  QCOMPARE(code->underlines()->underlined_lines(), QList<int>{3});
  QVERIFY(code->underlines()->warning_underlines().isEmpty());
  QVERIFY(warned_in_gutter(*code->line_numbers()).isEmpty());
  const QList<ide::LineMark> marks = code->marks()->marks_on(3);
  QCOMPARE(marks.size(), 2);
  QCOMPARE(marks.front().source, ide::MarkSource::Run);
  QCOMPARE(marks.back().source, ide::MarkSource::Warning);
}

void ExpressionWarningsTest::statusBarCountsWarningsApart() {
  test::ShownWindow ed;
  ed.document()->replace_text("/being/\na = 1 +\nb = (2\n");
  QCOMPARE(ed.problems_label()->text(), QStringLiteral("△ 2 个警告"));
  QCOMPARE(ed.problems_label()->accessibleName(), ed.problems_label()->text());
  // A click on the count goes to the warned lines too.
  ed.code_editor()->editor()->moveCursor(QTextCursor::Start);
  for (int want : {2, 3, 2}) {
    QTest::mouseClick(ed.problems_label(), Qt::LeftButton);
    QCOMPARE(ed.code_editor()->editor()->textCursor().blockNumber() + 1, want);
  }
  ed.document()->replace_text("/being/\na = 1 +\nelse\n");
  QCOMPARE(ed.problems_label()->text(), QStringLiteral("⚠ 1 个问题  △ 1 个警告"));
  ed.document()->replace_text("/being/\na = 1\n");
  QVERIFY(!ed.problems_label()->isVisible());
}

QTEST_MAIN(ExpressionWarningsTest)
#include "expression_warnings_test.moc"
