// The editor row as the user drives it: Tab, the wheel, the gutter beside
// its lines, the line count after key releases, and pasting.
#include <QClipboard>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include "editor_support.h"
#include "ide/editor/line_number_gutter.h"

using namespace kiv;
using kiv::test::ShownEditor;

namespace {

void turn_wheel(QWidget* viewport, int delta) {
  const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
  QWheelEvent e(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
  QApplication::sendEvent(viewport, &e);
}

// Forty lines, every third one Chinese (drawn taller, from a fallback font).
QString mixed_lines() {
  QStringList lines;
  for (int i = 1; i <= 40; ++i)
    lines << (i % 3 == 0 ? QStringLiteral("print(\"你好 %1\")").arg(i) : QStringLiteral("x = %1").arg(i));
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

class EditorTest : public QObject {
  Q_OBJECT
 private slots:
  void tabInsertsFourBlanks_data();
  void tabInsertsFourBlanks();
  void wheelScrollsWholeNotches_data();
  void wheelScrollsWholeNotches();
  void gutterNumbersSitBesideTheirLines();
  void lineCountFollowsEveryChange_data();
  void lineCountFollowsEveryChange();
  void pasteTakesOnlyText_data();
  void pasteTakesOnlyText();
};

void EditorTest::tabInsertsFourBlanks_data() {
  QTest::addColumn<int>("anchor");
  QTest::addColumn<int>("position");
  QTest::addColumn<QString>("result");
  QTest::newRow("no selection") << 1 << 1 << "a    bc";
  QTest::newRow("selected forwards: blanks after it") << 0 << 2 << "ab    c";
  QTest::newRow("selected backwards: blanks before it") << 2 << 0 << "    abc";
}

void EditorTest::tabInsertsFourBlanks() {
  QFETCH(int, anchor);
  QFETCH(int, position);
  QFETCH(QString, result);
  ShownEditor shown;
  shown.load("abc");
  QTextCursor cur = shown.editor()->textCursor();
  cur.setPosition(anchor);
  cur.setPosition(position, QTextCursor::KeepAnchor);
  shown.editor()->setTextCursor(cur);
  QTest::keyClick(shown.editor(), Qt::Key_Tab);
  QCOMPARE(shown.doc.text(), result);
  QCOMPARE(shown.editor()->textCursor().position(), position + 4);
  QVERIFY(shown.editor()->hasFocus());
}

void EditorTest::wheelScrollsWholeNotches_data() {
  QTest::addColumn<QList<int>>("deltas");
  QTest::addColumn<int>("top_line");
  QTest::newRow("one notch down") << QList<int>{-120} << 1;
  QTest::newRow("two notches at once") << QList<int>{-240} << 2;
  QTest::newRow("down then up") << QList<int>{-360, 120} << 2;
  QTest::newRow("less than a notch") << QList<int>{-60, -119} << 0;
  QTest::newRow("up at the top") << QList<int>{120} << 0;
}

void EditorTest::wheelScrollsWholeNotches() {
  QFETCH(QList<int>, deltas);
  QFETCH(int, top_line);
  ShownEditor shown;
  shown.load(mixed_lines());
  shown.editor()->verticalScrollBar()->setValue(0);
  for (int d : deltas) turn_wheel(shown.editor()->viewport(), d);
  QCOMPARE(shown.editor()->first_visible_block().blockNumber(), top_line);
  QCOMPARE(shown.code->scrollbar()->value(), top_line);
  QCOMPARE(shown.code->line_numbers()->drawn_numbers().front().number, top_line + 1);
}

// Each number's baseline is the baseline of its line's text, checked against
// where the editor puts the cursor on that line, also on the taller lines.
void EditorTest::gutterNumbersSitBesideTheirLines() {
  ShownEditor shown;
  shown.load(mixed_lines());
  shown.editor()->verticalScrollBar()->setValue(0);
  turn_wheel(shown.editor()->viewport(), -480);
  const auto numbers = shown.code->line_numbers()->drawn_numbers();
  QVERIFY(numbers.size() > 5);
  QCOMPARE(numbers.front().number, 5);
  const int gutter_top = shown.code->line_numbers()->y(), editor_top = shown.editor()->y();
  for (const auto& n : numbers) {
    QTextCursor at_line(shown.doc.text_document()->findBlockByNumber(n.number - 1));
    const QRect box = shown.editor()->cursorRect(at_line).translated(0, editor_top - gutter_top);
    QVERIFY2(n.baseline > box.top() && n.baseline < box.bottom(), qPrintable(QString::number(n.number)));
  }
}

// The count catches up at a key release, not when text arrives otherwise
// (as when pasting with the mouse).
void EditorTest::lineCountFollowsEveryChange_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("lines");
  QTest::newRow("one line") << "abc" << 1;
  QTest::newRow("ends with a break") << "a\n" << 2;
  QTest::newRow("three lines") << "a\nb\nc" << 3;
}

void EditorTest::lineCountFollowsEveryChange() {
  QFETCH(QString, typed);
  QFETCH(int, lines);
  ShownEditor shown;
  QSignalSpy counts(shown.code, &ide::CodeEditor::lineCountChanged);
  for (QChar c : typed) {
    if (c == QLatin1Char('\n'))
      QTest::keyClick(shown.editor(), Qt::Key_Return);
    else
      QTest::keyClick(shown.editor(), c.toLatin1());
  }
  QCOMPARE(counts.last().at(0).toInt(), lines);
  QCOMPARE(shown.code->line_numbers()->line_count(), lines);

  // Text that comes without a key (pasted by mouse, dropped) counts at once.
  shown.editor()->textCursor().insertText(QStringLiteral("\npasted"));
  QCOMPARE(shown.code->line_numbers()->line_count(), lines + 1);
  QCOMPARE(counts.last().at(0).toInt(), lines + 1);
}

void EditorTest::pasteTakesOnlyText_data() {
  QTest::addColumn<QStringList>("formats");  // what the clipboard offers; none: empty
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("result");
  QTest::newRow("empty clipboard") << QStringList{} << ""
                                   << "ab";
  QTest::newRow("no text in it") << QStringList{"application/x-kiv-test"} << ""
                                 << "ab";
  QTest::newRow("empty text") << QStringList{"text/plain"} << ""
                              << "ab";
  QTest::newRow("text, CR LF lines") << QStringList{"text/plain"} << "x\r\ny"
                                     << "ax\nyb";
}

// A paste with nothing to paste changes nothing and never crashes (a middle
// click takes the same path); text comes in plain, with plain line breaks.
void EditorTest::pasteTakesOnlyText() {
  QFETCH(QStringList, formats);
  QFETCH(QString, text);
  QFETCH(QString, result);
  ShownEditor shown;
  shown.load("ab");
  QTextCursor cur = shown.editor()->textCursor();
  cur.setPosition(1);
  shown.editor()->setTextCursor(cur);
  // Data offering no format at all: what the clipboard holds when no
  // program owns it.
  auto* data = new QMimeData;
  for (const QString& f : formats) data->setData(f, f == "text/plain" ? text.toUtf8() : QByteArray("\x01"));
  QGuiApplication::clipboard()->setMimeData(data);
  QTest::keyClick(shown.editor(), Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(shown.doc.text(), result);
}

QTEST_MAIN(EditorTest)
#include "editor_test.moc"
