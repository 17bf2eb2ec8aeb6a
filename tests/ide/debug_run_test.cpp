// Debug runs in the main window: "🐞 调试" pauses before the first
// statement, F10 and "⏭ 下一步" go one statement on, the paused line is
// highlighted, "⏹ 停止" ends a paused run, and step and continue show only
// during a debug run.
#include <QPushButton>
#include <QTest>

#include "ide/editor/code_editor.h"
#include "ide/editor/paused_line.h"
#include "ide/files/program_document.h"
#include "ide/main_window.h"
#include "ide/toolbar.h"
#include "stage/drawing_plan.h"
#include "stage/live_stage.h"
#include "stage/run_host.h"
#include "stage/stage_view.h"
#include "test_support.h"
#include "window_support.h"

using namespace kiv;
using kiv::test::output_texts;

namespace {

// Waits until the debug run pauses or ends; the paused line, or 0 at the end.
int next_stop(ide::MainWindow& ed) {
  stage::RunHost* host = ed.run_host();
  if (!QTest::qWaitFor([host] { return host->paused() || !host->running(); }, 10000)) return -1;
  return host->paused() ? host->paused_line() : 0;
}

// Starts a debug run of `program` and presses F10 at every pause; the lines
// paused at, checking at each that the window shows that line as paused.
QList<int> step_through(ide::MainWindow& ed, const QString& program) {
  ed.document()->replace_text(program);
  QTest::mouseClick(kiv::test::toolbar_button(ed, QStringLiteral("🐞 调试")), Qt::LeftButton);
  QList<int> lines;
  for (int line = next_stop(ed); line > 0 && lines.size() < 50; line = next_stop(ed)) {
    lines.append(line);
    if (ed.code_editor()->paused_line()->line() != line) return {-line};
    if (!ed.toolbar()->step_button()->isEnabled()) return {-1000};
    QTest::keyClick(ed.code_editor()->editor(), Qt::Key_F10);
  }
  return lines;
}

}  // namespace

class DebugRunTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void steppingPausesBeforeEveryStatement_data();
  void steppingPausesBeforeEveryStatement();
  void stepAndContinueShowOnlyDuringADebugRun();
  void stopEndsAPausedRun();
  void pausedStageShowsTheStepsSoFar();
  void f10InTheEditorKeepsTheHighlight();
  void runDuringADebugRunAsksFirst_data();
  void runDuringADebugRunAsksFirst();

 private:
  std::unique_ptr<test::ShownWindow> ed_;
};

void DebugRunTest::init() { ed_ = std::make_unique<test::ShownWindow>(); }

void DebugRunTest::cleanup() { ed_.reset(); }

void DebugRunTest::steppingPausesBeforeEveryStatement_data() {
  QTest::addColumn<QString>("program");
  QTest::addColumn<QList<int>>("lines");
  QTest::newRow("each loop round") << "/being/\na = 0\nfor(2):\n    a = a + 1\nprint(\"x\")\n"
                                   << QList<int>{2, 3, 4, 4, 5};
  QTest::newRow("only the branch taken")
      << "/being/\na = 1\nif a = 1:\n    b = 2\nelse:\n    b = 3\nif a = 2:\n    b = 4\nelse:\n    b = 5\n"
      << QList<int>{2, 3, 4, 7, 10};
  QTest::newRow("into a function's body")
      << "/being/\n/def/(add)/v/n\n    total = n\n    print(\"in\")\ndef add /n=1\nprint(\"out\")\n"
      << QList<int>{2, 5, 3, 4, 6};
  QTest::newRow("each statement of a # line") << "/being/\na = 1 # b = 2\nprint(\"x\")\n" << QList<int>{2, 2, 2, 3};
}

void DebugRunTest::steppingPausesBeforeEveryStatement() {
  QFETCH(QString, program);
  QFETCH(QList<int>, lines);
  QCOMPARE(step_through(*ed_, program), lines);
  QVERIFY(output_texts(*ed_->output()).contains(QStringLiteral("✅ 运行成功")));
  QCOMPARE(ed_->code_editor()->paused_line()->line(), 0);
}

void DebugRunTest::stepAndContinueShowOnlyDuringADebugRun() {
  ide::Toolbar* bar = ed_->toolbar();
  QVERIFY(!bar->step_button()->isVisible());
  QVERIFY(!bar->continue_button()->isVisible());
  ed_->document()->replace_text(QStringLiteral("/being/\nwait(0.3)\nprint(\"a\")\n"));
  QTest::mouseClick(kiv::test::toolbar_button(*ed_, QStringLiteral("🐞 调试")), Qt::LeftButton);
  QCOMPARE(next_stop(*ed_), 2);
  QVERIFY(bar->step_button()->isVisible() && bar->step_button()->isEnabled());
  QVERIFY(bar->continue_button()->isVisible() && bar->continue_button()->isEnabled());
  // While the wait runs, neither applies.
  QTest::mouseClick(bar->step_button(), Qt::LeftButton);
  QVERIFY(bar->step_button()->isVisible());
  QVERIFY(!bar->step_button()->isEnabled());
  QVERIFY(!bar->continue_button()->isEnabled());
  QCOMPARE(next_stop(*ed_), 3);
  QTest::keyClick(ed_->code_editor()->editor(), Qt::Key_F8);
  QCOMPARE(next_stop(*ed_), 0);
  QVERIFY(!bar->step_button()->isVisible());
  QVERIFY(!bar->continue_button()->isVisible());
  QVERIFY(output_texts(*ed_->output()).contains(QStringLiteral("a")));
}

void DebugRunTest::stopEndsAPausedRun() {
  ed_->document()->replace_text(QStringLiteral("/being/\na = 1\nprint(\"after\")\n"));
  QTest::mouseClick(kiv::test::toolbar_button(*ed_, QStringLiteral("🐞 调试")), Qt::LeftButton);
  QCOMPARE(next_stop(*ed_), 2);
  QVERIFY(ed_->toolbar()->stop_button()->isEnabled());
  QTest::mouseClick(ed_->toolbar()->stop_button(), Qt::LeftButton);
  QVERIFY(!ed_->run_host()->running());
  QVERIFY(!ed_->run_host()->debugging());
  QVERIFY(!ed_->toolbar()->step_button()->isVisible());
  QCOMPARE(ed_->code_editor()->paused_line()->line(), 0);
  // The held statement never runs, not even after the stopped worker has
  // handed back its last call.
  QTRY_COMPARE(ed_->run_host()->pending_workers(), 0);
  ed_->output()->flush_printed();
  QCOMPARE(output_texts(*ed_->output()).last(), QStringLiteral("⏹ 已停止"));
  // The next run is an ordinary one, not held anywhere.
  ed_->run_host()->run_code();
  kiv::test::wait_until_idle(*ed_);
  QVERIFY(output_texts(*ed_->output()).contains(QStringLiteral("after")));
}

// The editor recolours the text once typing pauses; F10 typed there must
// not take the paused line's highlight with it.
void DebugRunTest::f10InTheEditorKeepsTheHighlight() {
  ed_->document()->replace_text(QStringLiteral("/being/\na = 1\nb = 2\nprint(\"x\")\n"));
  QTest::mouseClick(kiv::test::toolbar_button(*ed_, QStringLiteral("🐞 调试")), Qt::LeftButton);
  QCOMPARE(next_stop(*ed_), 2);
  ed_->code_editor()->editor()->setFocus();
  QTest::keyClick(ed_->code_editor()->editor(), Qt::Key_F10);
  QCOMPARE(next_stop(*ed_), 3);
  QTRY_VERIFY(!ed_->code_editor()->highlight_pending());  // the recolouring has run
  QCOMPARE(ed_->code_editor()->paused_line()->line(), 3);
  ed_->run_host()->stop();
}

void DebugRunTest::runDuringADebugRunAsksFirst_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<bool>("yes");
  QTest::newRow("▶ 运行, 是") << "▶ 运行" << true;
  QTest::newRow("▶ 运行, 否") << "▶ 运行" << false;
  QTest::newRow("🐞 调试, 是") << "🐞 调试" << true;
}

// Yes ends the debug run and starts the program anew (a debug run again
// from "🐞 调试"); no leaves the paused run as it was.
void DebugRunTest::runDuringADebugRunAsksFirst() {
  QFETCH(QString, button);
  QFETCH(bool, yes);
  int asked = 0;
  ed_->run_host()->set_restart_question([&asked, yes] {
    ++asked;
    return yes;
  });
  ed_->document()->replace_text(QStringLiteral("/being/\na = 1\nprint(\"after\")\n"));
  QTest::mouseClick(kiv::test::toolbar_button(*ed_, QStringLiteral("🐞 调试")), Qt::LeftButton);
  QCOMPARE(next_stop(*ed_), 2);
  QTest::mouseClick(kiv::test::toolbar_button(*ed_, button), Qt::LeftButton);
  QCOMPARE(asked, 1);
  QVERIFY(!output_texts(*ed_->output()).contains(QStringLiteral("⚠️ 程序还在运行中，请稍候")));
  if (!yes) {
    QVERIFY(ed_->run_host()->paused());
    QCOMPARE(ed_->code_editor()->paused_line()->line(), 2);
    ed_->run_host()->stop();
    return;
  }
  if (button == "🐞 调试") {
    QCOMPARE(next_stop(*ed_), 2);
    QCOMPARE(output_texts(*ed_->output()).first(), QStringLiteral("⏳ 运行中..."));
    ed_->run_host()->stop();
    return;
  }
  kiv::test::wait_until_idle(*ed_);
  QVERIFY(!ed_->run_host()->debugging());
  QVERIFY(output_texts(*ed_->output()).contains(QStringLiteral("after")));
}

QTEST_MAIN(DebugRunTest)
// Stepping through a loop moves the ball one step at a time: at each
// pause the stage shows exactly what the statements before it did.
void DebugRunTest::pausedStageShowsTheStepsSoFar() {
  ed_->document()->replace_text("/being/\nimport xym\n/p/ball/txt/\"o\"/x=0/y=0\nfor(3):\n    /xym/ball/x+10\n");
  QTest::mouseClick(kiv::test::toolbar_button(*ed_, QStringLiteral("🐞 调试")), Qt::LeftButton);
  QList<double> at_the_move;
  for (int line = next_stop(*ed_); line > 0; line = next_stop(*ed_)) {
    if (line == 5) {
      const ButtonPtr ball = find_button(ed_->run_host()->live_stage()->objects(), "ball");
      QVERIFY(ball);
      at_the_move.append(stage::coordinate(ball->x));
      QVERIFY(ed_->stage()->is_drawn("ball"));
    }
    ed_->run_host()->step();
  }
  QCOMPARE(at_the_move, (QList<double>{0, 10, 20}));
}

#include "debug_run_test.moc"
