// The live stage while a program runs (budgets in bench/budgets.txt).
//
// BM_StatementToPaint: from a statement's report on a worker to the painted
// stage, through the channel, the event and the next frame, with 1, 100
// and 1,000 objects on the stage. Statements arrive at every phase of the
// frame clock. The worst must be painted within one frame.
//
// BM_FloodOfMoves: a program that makes 100,000 moves without a wait, run
// by the run host; the longest time the interface thread did not answer
// (a 2 ms timer's longest gap) while it ran.
// BM_FloodOfDeclarations: the same for 2,000 objects declared in a loop.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <semaphore>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include "core/model/stage_event.h"
#include "stage/drawing_plan.h"
#include "stage/live_feed.h"
#include "stage/live_stage.h"
#include "stage/run_host.h"
#include "stage/stage_view.h"

namespace {

using namespace kiv;
using Clock = std::chrono::steady_clock;

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void report_spread(benchmark::State& state, std::vector<double> samples) {
  if (samples.empty()) return;
  std::sort(samples.begin(), samples.end());
  state.counters["median_ms"] = samples[samples.size() / 2];
  state.counters["worst_ms"] = samples.back();
}

void BM_StatementToPaint(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  stage::StageView view;
  view.resize(480, 390);
  view.show();
  stage::LiveStage live(&view);
  QObject receiver;
  auto channel = std::make_shared<stage::UiChannel>(&receiver);
  stage::LiveFeed feed(channel, [&live](stage::LiveBatch& batch) { live.apply(batch.events); });

  std::vector<ButtonPtr> records;
  std::vector<StageEvent> declared;
  for (int i = 0; i < objects; ++i) {
    auto b = std::make_shared<ButtonRecord>();
    b->name = "b" + std::to_string(i);
    b->text = std::to_string(i);
    b->x = Value(int64_t{-230 + (i * 7) % 460});
    b->y = Value(int64_t{-170 + (i * 13) % 340});
    records.push_back(b);
    declared.push_back(stage_event::Declare{b, *b});
  }
  live.apply(declared);
  live.paint_now();
  QApplication::processEvents();

  // The program: one move each time it is let go.
  std::binary_semaphore go(0);
  std::atomic<bool> done{false};
  std::atomic<Clock::rep> reported{0};
  std::thread worker([&] {
    int64_t x = 0;
    while (true) {
      go.acquire();
      if (done) return;
      x = (x + 37) % 400 - 200;
      reported = Clock::now().time_since_epoch().count();
      feed.report(stage_event::Place{records.front(), x, 0});
    }
  });

  std::atomic<bool> painted{false};
  QObject::connect(&view, &stage::StageView::rendered, [&] { painted = true; });
  std::vector<double> samples;
  int phase = 0;
  for (auto _ : state) {
    // Into a different point of the frame clock each time.
    const int idle_ms = (phase++ % 7) * 3;
    QElapsedTimer idle;
    idle.start();
    while (idle.elapsed() < idle_ms) QApplication::processEvents(QEventLoop::AllEvents, 1);
    painted = false;
    go.release();
    while (!painted) QApplication::processEvents(QEventLoop::AllEvents, 1);
    const Clock::time_point at_paint = Clock::now();
    const double latency = ms(at_paint - Clock::time_point(Clock::duration(reported.load())));
    samples.push_back(latency);
    state.SetIterationTime(latency / 1000);
  }
  done = true;
  go.release();
  worker.join();
  report_spread(state, samples);
}
BENCHMARK(BM_StatementToPaint)
    ->Arg(1)
    ->Arg(100)
    ->Arg(1000)
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

class QuietOutput : public stage::RunOutput {
 public:
  void log(const QString&, ui::OutputStyle) override {}
  void append_output(const QString&, std::optional<int>) override {}
  void clear_output() override {}
  void scroll_to_end() override {}
};

void run_flood(benchmark::State& state, const QString& program);

void BM_FloodOfMoves(benchmark::State& state) {
  run_flood(state,
            QStringLiteral("/being/\n/p/a/txt/\"a\"/x=0/y=0\n/p/b/txt/\"b\"/x=0/y=0\nn = 0\nfor(100):\n    for(1000):\n"
                           "        n = n + 1\n        /m/a/x=n/y=0\n    /m/b/x=0/y=n\n"));
}
BENCHMARK(BM_FloodOfMoves)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// 2,000 objects declared in a loop without a wait.
void BM_FloodOfDeclarations(benchmark::State& state) {
  run_flood(state, QStringLiteral("/being/\nfor(2000):\n    /p/dot/txt/\"·\"/x=0/y=0\n"));
}
BENCHMARK(BM_FloodOfDeclarations)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void run_flood(benchmark::State& state, const QString& program) {
  QWidget window;
  auto* view = new stage::StageView(&window);
  view->resize(480, 390);
  window.show();
  QuietOutput output;
  stage::RunHost host({[&program] { return program; }, [] { return std::optional<QString>(); }}, &output, view, &window,
                      QString());
  std::vector<double> pauses;
  for (auto _ : state) {
    QElapsedTimer since_tick;
    double longest = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
      longest = std::max(longest, static_cast<double>(since_tick.nsecsElapsed()) / 1e6);
      since_tick.restart();
    });
    const Clock::time_point start = Clock::now();
    host.run_code();
    since_tick.start();
    ticker.start(2);
    while (host.running()) QApplication::processEvents(QEventLoop::AllEvents, 5);
    ticker.stop();
    state.SetIterationTime(ms(Clock::now() - start) / 1000);
    pauses.push_back(longest);
  }
  std::sort(pauses.begin(), pauses.end());
  state.counters["longest_pause_ms"] = pauses.back();
  state.counters["objects"] = static_cast<double>(host.live_stage()->objects().size());
}

}  // namespace
