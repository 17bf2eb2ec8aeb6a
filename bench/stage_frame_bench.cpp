// One frame of the live stage with 100 visible objects: applying the moves
// since the last frame, drawing every button, the touch check and the
// painting that follows. A frame has a 20 ms interval, and this must stay
// within a tenth of it (budget in bench/budgets.txt).
//
// Arguments: how many of the objects moved since the last frame (one
// moves, or all do).
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>

#include "core/model/stage_event.h"
#include "stage/live_stage.h"
#include "stage/stage_view.h"

namespace {

using namespace kiv;

constexpr int OBJECTS = 100;
constexpr int TOUCH_TARGETS = 10;

// A 10 x 10 grid, 48 units apart; the touch targets far below it, so
// nothing touches and every check scans all pairs.
std::vector<StageEvent> grid(std::vector<ButtonPtr>& records) {
  std::vector<StageEvent> events;
  for (int i = 0; i < OBJECTS; ++i) {
    auto b = std::make_shared<ButtonRecord>();
    b->name = "b" + std::to_string(i);
    b->text = "按钮" + std::to_string(i);
    b->color = 30 + i % 8;
    b->x = Value(int64_t{-220 + (i % 10) * 48});
    b->y = Value(int64_t{-160 + (i / 10) * 36});
    b->clickable = i % 3 != 0;
    if (i % (OBJECTS / TOUCH_TARGETS) == 0) {
      b->touch->push_back(std::make_shared<Node>());
      b->y = Value(int64_t{-2000 + 400 * i});
    }
    records.push_back(b);
    events.push_back(stage_event::Declare{b, *b});
  }
  return events;
}

void BM_StageFrame(benchmark::State& state) {
  const int moving = static_cast<int>(state.range(0));
  stage::StageView view;
  view.resize(480, 390);
  view.show();
  stage::LiveStage live(&view);
  std::vector<ButtonPtr> records;
  std::vector<StageEvent> declared = grid(records);
  live.apply(declared);
  live.paint_now();
  QApplication::processEvents();
  int64_t offset = 0;
  for (auto _ : state) {
    offset = offset > 3 ? 0 : offset + 1;
    std::vector<StageEvent> moves;
    for (int i = 0; i < moving; ++i)
      moves.push_back(stage_event::Place{records[i], -220 + (i % 10) * 48 + offset, -160 + (i / 10) * 36});
    live.apply(moves);
    live.paint_now();
    QApplication::processEvents();
  }
  state.counters["drawn"] = view.drawn_count();
}
BENCHMARK(BM_StageFrame)->Arg(1)->Arg(OBJECTS)->Unit(benchmark::kMicrosecond);

}  // namespace
