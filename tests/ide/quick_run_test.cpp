// Quick-run mode: the stage fills the window, the program runs 100 ms later
// with the text of that moment, and leaving brings back exactly the
// start-up layout.
#include <semaphore>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "ide/editor/code_editor.h"
#include "ide/files/program_document.h"
#include "ide/main_window.h"
#include "ide/output/output_panel.h"
#include "ide/project/project_panel.h"
#include "ide/toolbar.h"
#include "posted_events.h"
#include "stage/run_host.h"
#include "stage/stage_view.h"
#include "test_support.h"
#include "window_support.h"

using namespace kiv;
using kiv::test::output_texts;

namespace {

RunResult empty_result() { return empty_run_result(); }

// A snapshot that can be compared as a whole: the defaulted `==` compares the size and both lists,
// so any part that moved or stayed hidden makes two layouts differ.
struct Layout {
  QSize window;
  QList<QRect> parts;
  QList<bool> shown;
  bool operator==(const Layout&) const = default;
};

// The widgets are visited in a fixed order, so entry n of both lists belongs to the same part in
// each snapshot. Geometry is relative to each widget's parent.
Layout layout_of(ide::MainWindow& ed) {
  Layout l{ed.root()->size(), {}, {}};
  for (QWidget* w : {static_cast<QWidget*>(ed.toolbar()), static_cast<QWidget*>(ed.project_panel()), ed.left_frame(),
                     static_cast<QWidget*>(ed.stage()), static_cast<QWidget*>(ed.status_bar())}) {
    l.parts << w->geometry();
    l.shown << w->isVisible();
  }
  return l;
}

}  // namespace

class QuickRunTest : public QObject {
  Q_OBJECT
 private slots:
  void enterAndLeaveRestoreTheLayout_data();
  void enterAndLeaveRestoreTheLayout();
  void escInNormalModeChangesNothing();
  void runsTheTextOfThatMomentAfterADelay();
  void busyRunIsRefusedButTheModeIsEntered();
  void printedLinesShowOverTheStage();
};

void QuickRunTest::enterAndLeaveRestoreTheLayout_data() {
  QTest::addColumn<QString>("leave_by");
  QTest::newRow("exit button") << "button";
  QTest::newRow("Esc") << "esc";
  QTest::newRow("call") << "call";
}

void QuickRunTest::enterAndLeaveRestoreTheLayout() {
  QFETCH(QString, leave_by);
  test::ShownWindow ed;
  const Layout start = layout_of(ed);
  // The second round starts from a restored window, so something left over from the first entry or
  // exit would show there.
  for (int round = 0; round < 2; ++round) {
    ed.quick()->quick_run();
    ed.quick()->quick_run();  // a second entry changes nothing
    QVERIFY(ed.quick()->fullscreen());
    // Retried, because the new geometry may need a pass through the event loop before it is in
    // place.
    QTRY_COMPARE(ed.stage()->geometry(), QRect(QPoint(0, 0), QSize(900, 650)));
    QVERIFY(!ed.toolbar()->isVisible() && !ed.project_panel()->isVisible() && !ed.left_frame()->isVisible() &&
            !ed.status_bar()->isVisible());
    QPushButton* exit = ed.quick()->exit_button();
    QVERIFY(exit && exit->isVisible());
    QCOMPARE(exit->text(), QStringLiteral("✖ 退出 (Esc)"));
    QCOMPARE(exit->pos(), QPoint(10, 10));
    // The stage grows by hiding the parts around it; the window itself keeps its 900 by 650.
    QCOMPARE(ed.root()->size(), QSize(900, 650));

    if (leave_by == "button") QTest::mouseClick(exit, Qt::LeftButton);
    // Sent to the window and not to a widget, so the key takes Qt's usual route, shortcuts
    // included, whatever has the focus.
    if (leave_by == "esc") QTest::keyClick(ed.root()->windowHandle(), Qt::Key_Escape);
    if (leave_by == "call") ed.quick()->quick_exit();
    QTRY_VERIFY(!ed.quick()->fullscreen());
    // After leaving, the accessor returns null; the button is not merely hidden.
    QTRY_VERIFY(!ed.quick()->exit_button());
    QTRY_COMPARE(layout_of(ed), start);
  }
}

void QuickRunTest::escInNormalModeChangesNothing() {
  test::ShownWindow ed;
  const Layout start = layout_of(ed);
  QTest::keyClick(ed.root()->windowHandle(), Qt::Key_Escape);
  // Lets queued work run first, so an effect that Esc had only posted would still be seen.
  QVERIFY(test::drain_posted_events());
  QVERIFY(!ed.quick()->fullscreen());
  QCOMPARE(layout_of(ed), start);
}

void QuickRunTest::runsTheTextOfThatMomentAfterADelay() {
  test::ShownWindow ed;
  // Shared with the runner's lambda, which writes the text it was given; "not run" tells a missing
  // call from an empty program.
  auto ran = std::make_shared<std::string>("not run");
  ed.run_host()->set_runner([ran](std::string_view source, const RunExtras&) {
    *ran = source;
    return empty_result();
  });
  ed.document()->replace_text("/being/\nsaved");
  QSignalSpy started(ed.run_host(), &stage::RunHost::runStarted);
  ed.quick()->quick_run();
  // Edited after the mode is entered but before the delay is over. The run must see this text, so
  // the source is read when the run starts, not when it is requested.
  ed.document()->replace_text("/being/\nunsaved edit");
  QVERIFY(test::drain_posted_events());
  // All posted events have been handled and still nothing has started: the run waits for its
  // timer, not just for the next turn of the event loop.
  QCOMPARE(started.size(), 0);
  QCOMPARE(*ran, std::string("not run"));
  QTRY_COMPARE(*ran, std::string("/being/\nunsaved edit"));
  QTRY_COMPARE(output_texts(*ed.output()).last(), QStringLiteral("✅ 运行成功"));
}

void QuickRunTest::busyRunIsRefusedButTheModeIsEntered() {
  test::ShownWindow ed;
  // Starts at 0, so the runner blocks in `acquire()` and the first run stays busy until the test
  // releases it.
  auto gate = std::make_shared<std::binary_semaphore>(0);
  ed.run_host()->set_runner([gate](std::string_view, const RunExtras&) {
    gate->acquire();
    return empty_result();
  });
  ed.run_host()->run_code();
  // The refusal concerns the run alone: the full-screen mode is entered at once, and the message
  // comes when the delayed run finds the host busy.
  ed.quick()->quick_run();
  QVERIFY(ed.quick()->fullscreen());
  QTRY_COMPARE(output_texts(*ed.output()), (QStringList{"⏳ 运行中...", "⚠️ 程序还在运行中，请稍候"}));
  ed.quick()->quick_exit();
  // Without this the first run could not end, and the wait below would time out.
  gate->release();
  QTRY_VERIFY(!ed.run_host()->running());
  QVERIFY(ed.output()->isVisible());
}

QTEST_MAIN(QuickRunTest)
// A program that only prints shows its newest lines over the stage, in
// their colours; leaving the mode takes the strip away.
void QuickRunTest::printedLinesShowOverTheStage() {
  test::ShownWindow ed;
  // Eight equal lines, then one in colour 31, which together with the status line is more than the
  // strip is expected to show.
  ed.document()->replace_text("/being/\nfor(8):\n    print(\"第几行\")\nprint(\"完\")c=31\n");
  ed.quick()->quick_run();
  ide::ConsoleStrip* strip = ed.console_strip();
  QTRY_VERIFY(strip->accessibleName().endsWith(QStringLiteral("✅ 运行成功")));
  QVERIFY(strip->isVisible());
  const QStringList shown = strip->accessibleName().split('\n');
  // Exactly `LINES` lines remain. The first is still one of the eight printed ones, so older
  // output was dropped from the top.
  QCOMPARE(shown.size(), ide::ConsoleStrip::LINES);
  QCOMPARE(shown.first(), QStringLiteral("第几行"));
  QVERIFY(shown.contains(QStringLiteral("完")));
  QVERIFY(strip->text().contains(QStringLiteral("完")));
  // `QRect::bottom()` is top + height - 1, so a strip ending at the lower edge of a stage 650 high
  // has its bottom at 649.
  QVERIFY(strip->geometry().bottom() >= ed.stage()->height() - 1);
  ed.quick()->quick_exit();
  QVERIFY(!strip->isVisible());
}

#include "quick_run_test.moc"
