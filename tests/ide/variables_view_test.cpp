// The "📦 变量" tab: every program variable with its value and kind at each
// pause, the values the last statement changed in bold, refreshed at the end
// of a run and after a click handler, which after a debug run is not stepped.
// The output tab comes to the front when a program prints.
#include <QTabWidget>
#include <QTest>

#include "core/model/records.h"
#include "ide/editor/code_editor.h"
#include "ide/files/program_document.h"
#include "ide/main_window.h"
#include "ide/output/output_panel.h"
#include "ide/run/variables_view.h"
#include "stage/run_host.h"
#include "stage/stage_interaction.h"
#include "stage/stage_view.h"
#include "test_support.h"
#include "window_support.h"

using namespace kiv;

namespace {

int next_stop(ide::MainWindow& ed) {
  stage::RunHost* host = ed.run_host();
  if (!QTest::qWaitFor([host] { return host->paused() || !host->running(); }, 10000)) return -1;
  return host->paused() ? host->paused_line() : 0;
}

// "name=value:kind", with "*" after a bold value.
QStringList rows(const ide::VariablesView& view) {
  QStringList out;
  for (int r = 0; r < view.rowCount(); ++r)
    out << view.item(r, ide::VariablesView::NAME)->text() + QLatin1Char('=') +
               view.item(r, ide::VariablesView::VALUE)->text() + (view.is_changed(r) ? "*" : "") + QLatin1Char(':') +
               view.item(r, ide::VariablesView::KIND)->text();
  return out;
}

}  // namespace

class VariablesViewTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void aPauseShowsEveryVariableAndWhatChanged();
  void clickHandlersAfterADebugRunRunAndRefreshTheView();
  void printingBringsTheOutputToTheFront();

 private:
  std::unique_ptr<test::ShownWindow> ed_;
};

void VariablesViewTest::init() { ed_ = std::make_unique<test::ShownWindow>(); }

void VariablesViewTest::cleanup() { ed_.reset(); }

void VariablesViewTest::aPauseShowsEveryVariableAndWhatChanged() {
  ed_->document()->replace_text(
      QStringLiteral("/being/\nn = 3\ns = \"你好\"\nd = 2.5\nl = [1, \"x\", 2.0]\n_hidden = 1\nn = n + "
                     "1\n/def/(keep)/v/p\n    ok = p\n"
                     "def keep /p=1=1\nwait(0)\n"));
  ed_->run_host()->debug_code();
  const ide::VariablesView& view = *ed_->variables();
  for (int line = next_stop(*ed_); line > 0 && line < 8; line = next_stop(*ed_)) ed_->run_host()->step();
  QCOMPARE(ed_->run_host()->paused_line(), 8);
  QCOMPARE(rows(view), (QStringList{"d=2.5:小数", "l=1,x,2.0:列表", "n=4*:整数", "s=你好:文字"}));
  // Into the function and out again, before the wait.
  for (int line = next_stop(*ed_); line > 0 && line != 11; line = next_stop(*ed_)) ed_->run_host()->step();
  QCOMPARE(next_stop(*ed_), 11);
  QCOMPARE(rows(view).at(2), QStringLiteral("n=4:整数"));
  QCOMPARE(rows(view).at(3), QStringLiteral("ok=True*:真假"));
  // The end of the run: nothing changed since the last pause.
  ed_->run_host()->continue_run();
  QCOMPARE(next_stop(*ed_), 0);
  QCOMPARE(view.rowCount(), 5);
  for (int r = 0; r < view.rowCount(); ++r) QVERIFY(!view.is_changed(r));
}

void VariablesViewTest::clickHandlersAfterADebugRunRunAndRefreshTheView() {
  ed_->document()->replace_text(QStringLiteral("/being/\nn = 0\n/bot/b/txt/\"点\"\n    n = n + 1\n    m = n\n"));
  ed_->run_host()->debug_code();
  QCOMPARE(next_stop(*ed_), 2);
  ed_->run_host()->continue_run();
  QCOMPARE(next_stop(*ed_), 0);
  QVERIFY(!ed_->run_host()->debugging());
  QCOMPARE(rows(*ed_->variables()).first(), QStringLiteral("n=0*:整数"));
  ed_->run_host()->interaction()->on_bot_click(QStringLiteral("b"), 0, 0);
  QTRY_VERIFY(!ed_->run_host()->busy());
  QVERIFY(!ed_->run_host()->paused());
  QCOMPARE(rows(*ed_->variables()), (QStringList{"m=1*:整数", "n=1*:整数"}));
}

void VariablesViewTest::printingBringsTheOutputToTheFront() {
  QTabWidget* tabs = ed_->bottom_tabs();
  QCOMPARE(tabs->tabText(0), QStringLiteral("📋 输出"));
  QCOMPARE(tabs->tabText(1), QStringLiteral("📦 变量"));
  const int editor = ed_->code_editor()->height(), canvas = ed_->stage()->canvas()->height();
  tabs->setCurrentWidget(ed_->variables());
  // Two hundred rows scroll inside the tab; the editor and the stage keep their room.
  QString many = QStringLiteral("/being/\n");
  for (int i = 0; i < 200; ++i) many += QStringLiteral("v%1 = %1\n").arg(i);
  ed_->document()->replace_text(many);
  ed_->run_host()->run_code();
  kiv::test::wait_until_idle(*ed_);
  QCOMPARE(ed_->variables()->rowCount(), 200);
  QCOMPARE(tabs->currentWidget(), ed_->variables());
  QCOMPARE(ed_->code_editor()->height(), editor);
  QCOMPARE(ed_->stage()->canvas()->height(), canvas);
  ed_->document()->replace_text(QStringLiteral("/being/\nprint(\"hi\")\n"));
  ed_->run_host()->run_code();
  kiv::test::wait_until_idle(*ed_);
  QCOMPARE(tabs->currentWidget(), ed_->output());
}

QTEST_MAIN(VariablesViewTest)
#include "variables_view_test.moc"
