// The time from a stop request to the stopped run's worker having ended, for
// the ways a program keeps its worker busy: a busy loop, a long wait, an open
// input dialog and a plug-in's endless Python loop (budgets in
// bench/budgets.txt).
#include <chrono>
#include <filesystem>
#include <fstream>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QWidget>

#include "python/bridge.h"
#include "stage/run_host.h"
#include "stage/stage_view.h"

namespace {

using namespace kiv;
namespace fs = std::filesystem;

// Only notices that the program has reached the work to stop.
class Output : public stage::RunOutput {
 public:
  void log(const QString&, ui::OutputStyle) override {}
  void append_output(const QString& text, std::optional<int>) override { started = started || text == "go"; }
  void clear_output() override { started = false; }
  void scroll_to_end() override {}
  bool started = false;
};

const char* const PROGRAMS[] = {
    "/being/\nprint(\"go\")\nfor(10000):\n    for(10000):\n        n = 1\n",
    "/being/\nprint(\"go\")\nwait(3600)\n",
    "/being/\nprint(\"go\")\nname = input(\"?\")\n",
    "/being/\nimport spin\nprint(\"go\")\nspin\n",
};

// The plug-in of the last program, in a working folder of its own.
void install_spin_plugin() {
  static const bool done = [] {
    python::install();
    const fs::path dir = fs::temp_directory_path() / "kiv-stop-bench";
    fs::create_directories(dir / "lib");
    std::ofstream(dir / "lib" / "spin.py")
        << "def parse_line(c, l, s):\n    return ({'type': 'SPIN'}, None) if c == 'spin' else (None, None)\n"
           "def execute(node, env, registry, moves, output):\n    while True:\n        pass\n";
    fs::current_path(dir);
    return true;
  }();
  (void)done;
}

bool wait_until(const std::function<bool()>& condition) {
  QElapsedTimer t;
  t.start();
  while (!condition()) {
    if (t.elapsed() > 10000) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 1);
  }
  return true;
}

void BM_StopToIdle(benchmark::State& state) {
  install_spin_plugin();
  const QString program = QString::fromUtf8(PROGRAMS[state.range(0)]);
  QWidget root;
  auto* stage_view = new stage::StageView(&root);
  Output out;
  stage::RunHost host({[&] { return program; }, [] { return std::optional<QString>(); }}, &out, stage_view, &root,
                      QString());
  for (auto _ : state) {
    state.PauseTiming();
    host.run_code();
    if (!wait_until([&] { return out.started; })) state.SkipWithError("the program did not start");
    QApplication::processEvents();  // an input dialog opens
    const EnvPtr before = host.env();
    state.ResumeTiming();
    host.stop();
    // The stopped run's result arrives once its worker is done.
    if (!wait_until([&] { return host.env() != before; })) state.SkipWithError("the worker did not end");
  }
}
BENCHMARK(BM_StopToIdle)
    ->DenseRange(0, 3)
    ->ArgName("loop_wait_input_plugin")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
