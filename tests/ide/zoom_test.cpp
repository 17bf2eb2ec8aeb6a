// Zoom, as the user asks for it: Ctrl+=, Ctrl+-, Ctrl+0 and Ctrl+wheel size
// the editor, its gutter and the output panel together, within 8 to 32
// points, and the gutter's numbers stay beside their lines at every size.
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include "ide/editor/line_number_gutter.h"
#include "ide/editor/zoom.h"
#include "ide/files/program_document.h"
#include "ide/output/output_panel.h"
#include "test_support.h"
#include "window_support.h"

using namespace kiv;

namespace {

// Sends zoom keys and wheel events to a shown window and checks that editor, gutter and output
// panel change size together. Wheel events go straight to a chosen widget, so a test can show that
// each of the three passes them on to the same zoom. Sizes are read from the widgets' own fonts
// and compared with what `zoom()` reports. The alignment test sets the size directly and then
// compares the gutter's drawn numbers with the editor's line rectangles.
void ctrl_wheel(QWidget* target, int delta) {
  const QPointF at(target->width() / 2.0, target->height() / 2.0);
  QWheelEvent e(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::ControlModifier,
                Qt::NoScrollPhase, false);
  QApplication::sendEvent(target, &e);
}

// The point sizes the user sees: editor text, gutter, output panel.
QList<int> shown_sizes(ide::MainWindow& ed) {
  // The order, editor, gutter, output, is the one the `sizes` column uses.
  return {ed.code_editor()->editor()->document()->defaultFont().pointSize(),
          ed.code_editor()->line_numbers()->font().pointSize(), ed.output()->font().pointSize()};
}

}  // namespace

class ZoomTest : public QObject {
  Q_OBJECT
  QTemporaryDir data_;

 private slots:
  void initTestCase() { qputenv("XDG_DATA_HOME", data_.path().toUtf8()); }
  void keysChangeAllThreeWithinLimits_data();
  void keysChangeAllThreeWithinLimits();
  void ctrlWheelZoomsWholeNotches();
  void gutterStaysAlignedAtEverySize_data();
  void gutterStaysAlignedAtEverySize();
};

void ZoomTest::keysChangeAllThreeWithinLimits_data() {
  QTest::addColumn<QList<int>>("keys");
  QTest::addColumn<QList<int>>("sizes");  // editor, gutter, output
  const int in = Qt::Key_Equal, out = Qt::Key_Minus, reset = Qt::Key_0;
  QTest::newRow("start") << QList<int>{} << QList<int>{11, 11, 10};
  QTest::newRow("two steps up") << QList<int>{in, in} << QList<int>{13, 13, 12};
  // Ten steps down from 11 would reach 1, but the editor stops at 8. The output panel, otherwise
  // one point smaller, stops at 8 as well and not at 7.
  QTest::newRow("down to the limit") << QList<int>(10, out) << QList<int>{8, 8, 8};
  // Thirty steps up from 11 would reach 41. The editor stops at 32, and the panel stays one point
  // below it at 31.
  QTest::newRow("up to the limit") << QList<int>(30, in) << QList<int>{32, 32, 31};
  QTest::newRow("Ctrl+0 gives the start sizes") << QList<int>{in, in, in, reset} << QList<int>{11, 11, 10};
  QTest::newRow("Ctrl++ as well") << QList<int>{int(Qt::Key_Plus)} << QList<int>{12, 12, 11};
}

void ZoomTest::keysChangeAllThreeWithinLimits() {
  QFETCH(QList<int>, keys);
  QFETCH(QList<int>, sizes);
  test::ShownWindow ed;
  ide::EditorView* editor = ed.code_editor()->editor();
  for (int k : keys) QTest::keyClick(editor, Qt::Key(k), Qt::ControlModifier);
  QCOMPARE(shown_sizes(ed), sizes);
  QCOMPARE(ed.zoom()->editor_points(), sizes[0]);
  // The output panel stays ten of its lines high.
  const ide::OutputPanel* out = ed.output();
  // Measured in the font after zooming, so a height fixed at the start would fail. The upper bound
  // leaves less than one line for frame and margins.
  QVERIFY(out->height() >= ide::OutputPanel::LINES * out->fontMetrics().lineSpacing());
  QVERIFY(out->height() < (ide::OutputPanel::LINES + 1) * out->fontMetrics().lineSpacing());
}

void ZoomTest::ctrlWheelZoomsWholeNotches() {
  test::ShownWindow ed;
  // A delta of 120 is one notch of an ordinary wheel, so 11 becomes 12; the -240 that follows is
  // two notches down, to 10.
  ctrl_wheel(ed.code_editor()->editor()->viewport(), 120);
  QCOMPARE(ed.zoom()->editor_points(), 12);
  ctrl_wheel(ed.output()->viewport(), -240);
  QCOMPARE(ed.zoom()->editor_points(), 10);
  ctrl_wheel(ed.code_editor()->line_numbers(), 60);  // half a notch
  QCOMPARE(ed.zoom()->editor_points(), 10);
  // The second half completes the notch, 10 to 11, which works only if the first 60 was kept and
  // not dropped.
  ctrl_wheel(ed.code_editor()->line_numbers(), 60);
  QCOMPARE(ed.zoom()->editor_points(), 11);
  QCOMPARE(shown_sizes(ed), (QList<int>{11, 11, 10}));
}

void ZoomTest::gutterStaysAlignedAtEverySize_data() {
  QTest::addColumn<int>("points");
  // Both limits, the start size and one size between.
  for (int p : {8, 11, 20, 32}) QTest::newRow(qPrintable(QString::number(p))) << p;
}

// Each number's baseline lies within its line, also on the taller Chinese
// lines, and four digits fit the gutter.
void ZoomTest::gutterStaysAlignedAtEverySize() {
  QFETCH(int, points);
  test::ShownWindow ed;
  QStringList lines;
  // Every third line is the Chinese one, so both line heights occur among the visible lines.
  for (int i = 1; i <= 60; ++i) lines << (i % 3 ? QStringLiteral("x = %1").arg(i) : QStringLiteral("print(\"你好\")"));
  ed.document()->replace_text(lines.join(QLatin1Char('\n')));
  ed.zoom()->set_editor_points(points);
  ide::EditorView* editor = ed.code_editor()->editor();
  editor->verticalScrollBar()->setValue(7);
  // Lets the pending layout and scroll updates take effect before positions are read.
  QCoreApplication::processEvents();

  ide::LineNumberGutter* gutter = ed.code_editor()->line_numbers();
  // Room for four digits is required although this text has only sixty lines.
  QVERIFY(gutter->width() >= 4 * gutter->fontMetrics().horizontalAdvance(QLatin1Char('0')));
  const auto numbers = gutter->drawn_numbers();
  QVERIFY(numbers.size() > 1);
  QCOMPARE(numbers.front().number, 8);
  // Baselines are measured from the gutter's top and line rectangles from the editor's. If the
  // editor began 4 pixels lower, a line top at 20 would be 24 in the gutter.
  const int shift = editor->mapTo(ed.root(), QPoint()).y() - gutter->mapTo(ed.root(), QPoint()).y();
  for (const auto& n : numbers) {
    // Line numbers start at 1 and text blocks at 0, hence the minus one.
    const QRect box = editor->cursorRect(QTextCursor(editor->document()->findBlockByNumber(n.number - 1)));
    QVERIFY2(n.baseline > box.top() + shift && n.baseline < box.bottom() + shift,
             qPrintable(QString::number(n.number)));
  }
}

QTEST_MAIN(ZoomTest)
#include "zoom_test.moc"
