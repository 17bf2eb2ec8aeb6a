// Choosing a project folder of 100,000 entries. The window must keep
// answering (budget in bench/budgets.txt): WindowAnswersWhileReading
// reports the longest gap between the ticks of a 1 ms timer from the choice
// until the rows are shown (max_gap_ms); IdleTickGap measures the same gap with nothing to do,
// which is what a loaded machine adds by itself. ChooseFolder is the
// interface thread's part of the choice itself, ShowTree the part of
// putting the read rows on screen.
#include <algorithm>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include "ide/files/program_document.h"
#include "ide/project/project_model.h"
#include "ide/project/project_panel.h"
#include "ide/project/project_scanner.h"

namespace {

using namespace kiv::ide;

constexpr int ENTRIES = 100000;

const QTemporaryDir& large_folder() {
  static QTemporaryDir dir;
  static const bool filled = [] {
    for (int i = 0; i < ENTRIES; ++i) {
      QFile f(dir.filePath(QStringLiteral("f%1.ikv").arg(i, 6, 10, QLatin1Char('0'))));
      if (!f.open(QIODevice::WriteOnly)) return false;
    }
    return true;
  }();
  (void)filled;
  return dir;
}

struct Shown {
  QTemporaryDir app;
  ProgramDocument doc;
  ProjectPanel panel{app.path(), &doc};
  Shown() {
    panel.resize(200, 600);
    panel.show();
  }
  void wait_for_rows() {
    while (panel.scanner()->reading()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
  }
};

// The longest time between two ticks of a 1 ms timer while `wait` runs the
// event loop.
template <class Wait>
qint64 longest_tick_gap(Wait wait) {
  QElapsedTimer clock;
  qint64 last = 0, max_gap = 0;
  QTimer tick;
  tick.setTimerType(Qt::PreciseTimer);
  QObject::connect(&tick, &QTimer::timeout, [&] {
    max_gap = std::max(max_gap, clock.elapsed() - last);
    last = clock.elapsed();
  });
  tick.start(1);
  clock.start();
  wait();
  QCoreApplication::processEvents();
  return std::max(max_gap, clock.elapsed() - last);
}

void BM_WindowAnswersWhileReading(benchmark::State& state) {
  const QString folder = large_folder().path();
  Shown shown;
  qint64 worst = 0;
  for (auto _ : state) {
    shown.panel.set_project_root(QString());
    worst = std::max(worst, longest_tick_gap([&] {
                       shown.panel.set_project_root(folder);
                       shown.wait_for_rows();
                     }));
  }
  state.counters["max_gap_ms"] = double(worst);
  state.counters["rows"] = shown.panel.model()->rowCount();
}
BENCHMARK(BM_WindowAnswersWhileReading)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_IdleTickGap(benchmark::State& state) {
  qint64 worst = 0;
  for (auto _ : state) {
    worst = std::max(worst, longest_tick_gap([] {
                       QElapsedTimer t;
                       t.start();
                       while (t.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
                     }));
  }
  state.counters["max_gap_ms"] = double(worst);
}
BENCHMARK(BM_IdleTickGap)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ChooseFolder(benchmark::State& state) {
  const QString folder = large_folder().path();
  Shown shown;
  for (auto _ : state) {
    shown.panel.set_project_root(folder);
    state.PauseTiming();
    shown.wait_for_rows();
    shown.panel.set_project_root(QString());
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ChooseFolder)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ShowTree(benchmark::State& state) {
  std::shared_ptr<ProjectNode> trees[2] = {build_project_tree(large_folder().path(), {}),
                                           build_project_tree(large_folder().path(), {})};
  Shown shown;
  int i = 0;
  for (auto _ : state) {
    shown.panel.model()->reset(trees[i++ % 2]);
    shown.panel.project_tree()->doItemsLayout();
  }
}
BENCHMARK(BM_ShowTree)->Unit(benchmark::kMillisecond);

}  // namespace
