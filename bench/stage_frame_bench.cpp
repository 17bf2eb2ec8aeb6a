// One frame of a stage animation with 100 visible objects: the drawing of
// every button, the touch check and the painting that follows. A frame has
// a 20 ms interval, and this must stay within a tenth of it (2 ms).
//
// Arguments: how many of the objects moved since the last frame (one
// glides, or all do).
#include <memory>
#include <mutex>

#include <benchmark/benchmark.h>

#include <QApplication>

#include "core/model/env.h"
#include "stage/stage_rules.h"
#include "stage/stage_view.h"

namespace {

using namespace kiv;

constexpr int OBJECTS = 100;
constexpr int TOUCH_TARGETS = 10;

// A 10 x 10 grid, 48 units apart: nothing touches, so every check scans
// all pairs.
ButtonListPtr grid() {
  auto list = std::make_shared<ButtonList>();
  for (int i = 0; i < OBJECTS; ++i) {
    auto b = std::make_shared<ButtonRecord>();
    b->name = "b" + std::to_string(i);
    b->text = "按钮" + std::to_string(i);
    b->color = 30 + i % 8;
    b->x = Value(int64_t{-220 + (i % 10) * 48});
    b->y = Value(int64_t{-160 + (i / 10) * 36});
    b->clickable = i % 3 != 0;
    if (i % (OBJECTS / TOUCH_TARGETS) == 0) b->touch->push_back(std::make_shared<Node>());
    list->push_back(b);
  }
  // Touch targets need more room than the grid's rows give: spread them.
  for (int i = 0; i < OBJECTS; i += OBJECTS / TOUCH_TARGETS) (*list)[i]->y = Value(int64_t{-2000 + 400 * i});
  return list;
}

void BM_StageFrame(benchmark::State& state) {
  const int moving = static_cast<int>(state.range(0));
  stage::StageView view;
  view.resize(480, 390);
  view.show();
  QApplication::processEvents();
  ButtonListPtr buttons = grid();
  auto env = std::make_shared<Env>();
  env->state_lock = std::make_shared<std::mutex>();
  double offset = 0;
  for (auto _ : state) {
    offset = offset > 1 ? 0 : offset + 0.25;
    {
      auto guard = env->guard();
      for (int i = 0; i < moving; ++i) (*buttons)[i]->x = Value(-220.0 + (i % 10) * 48 + offset);
    }
    view.render_bots(buttons, env);
    {
      auto guard = env->guard();
      benchmark::DoNotOptimize(stage::find_touch(*buttons));
    }
    QApplication::processEvents();
  }
  state.counters["drawn"] = view.drawn_count();
}
BENCHMARK(BM_StageFrame)->Arg(1)->Arg(OBJECTS)->Unit(benchmark::kMicrosecond);

}  // namespace
