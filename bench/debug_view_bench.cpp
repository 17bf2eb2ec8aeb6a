// One step of a debug run in the window, as the interface thread lives it
// with 200 variables: the step button lets the worker run one statement, the
// pause comes back through the run host's channel, the variables tab is
// refilled with bold change marks and the paused line is highlighted. It
// has to fit in a frame (budget in bench/budgets.txt).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QString>

#include "ide/files/program_document.h"
#include "ide/main_window.h"
#include "ide/run/variables_view.h"
#include "stage/run_host.h"

namespace {

constexpr int kVariables = 200;

QString program_with_variables() {
  QString p = QStringLiteral("/being/\n");
  for (int i = 0; i < kVariables; ++i) {
    switch (i % 4) {
      case 0: p += QStringLiteral("whole%1 = %1\n").arg(i); break;
      case 1: p += QStringLiteral("decimal%1 = %1.5\n").arg(i); break;
      case 2: p += QStringLiteral("text%1 = \"文字 %1\"\n").arg(i); break;
      default: p += QStringLiteral("list%1 = [1, 2.5, \"x\", %1]\n").arg(i); break;
    }
  }
  return p + QStringLiteral("for(10000):\n    whole0 = whole0 + 1\n");
}

void wait_for_pause(kiv::stage::RunHost& host) {
  while (!host.paused() && host.running()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void BM_StepAndRefreshTheViewWith200Variables(benchmark::State& state) {
  kiv::ide::MainWindow ed;
  ed.root()->resize(900, 650);
  ed.root()->show();
  kiv::stage::RunHost& host = *ed.run_host();
  while (host.running()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  ed.document()->replace_text(program_with_variables());
  host.set_breakpoints({kVariables + 3});
  host.debug_code();
  wait_for_pause(host);
  host.continue_run();  // past the assignments, into the loop
  wait_for_pause(host);
  if (host.paused_line() != kVariables + 3) {
    state.SkipWithError("the debug run did not pause in the loop");
    return;
  }
  for (auto _ : state) {
    host.step();
    wait_for_pause(host);
  }
  if (!host.paused() || ed.variables()->rowCount() < kVariables) state.SkipWithError("the steps did not pause");
  host.stop();
}
BENCHMARK(BM_StepAndRefreshTheViewWith200Variables)->Unit(benchmark::kMillisecond)->Iterations(500);

}  // namespace
