// A program that prints one million lines in the whole IDE: the window must
// keep answering (the longest gap between the ticks of a 10 ms timer,
// reported as max_gap_ms) and the IDE's peak memory must stay bounded
// (peak_rss_growth_MB) while the run lasts; budgets in bench/budgets.txt.
#include <algorithm>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include "ide/files/program_document.h"
#include "ide/main_window.h"
#include "stage/run_host.h"

namespace {

using namespace kiv;

const QString MILLION_LINES = QStringLiteral("/being/\nfor(1000):\n    for(1000):\n        print(\"x\")\n");

// A field of /proc/self/status in MB ("VmRSS", "VmHWM"), or 0.
double status_mb(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) / 1024.0;
  return 0;
}

// From here on the peak is measured anew (Linux 4.0 and later).
void reset_peak_memory() { std::ofstream("/proc/self/clear_refs") << "5"; }

void wait_for_idle(stage::RunHost& host) {
  while (host.running()) QApplication::processEvents(QEventLoop::AllEvents, 5);
}

void BM_MillionPrintedLines(benchmark::State& state) {
  QTemporaryDir data;
  qputenv("XDG_DATA_HOME", data.path().toUtf8());
  ide::MainWindow ed;
  ed.root()->resize(900, 650);
  ed.root()->show();
  wait_for_idle(*ed.run_host());
  ed.document()->replace_text(MILLION_LINES);

  double max_gap = 0, growth = 0;
  for (auto _ : state) {
    const double before = status_mb("VmRSS");
    reset_peak_memory();
    QElapsedTimer since_tick;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { max_gap = std::max(max_gap, double(since_tick.restart())); });
    ticker.start(10);
    since_tick.start();
    ed.run_host()->run_code();
    wait_for_idle(*ed.run_host());
    ticker.stop();
    growth = std::max(status_mb("VmHWM"), status_mb("VmRSS")) - before;
  }
  state.counters["max_gap_ms"] = max_gap;
  state.counters["peak_rss_growth_MB"] = growth;
}
BENCHMARK(BM_MillionPrintedLines)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
