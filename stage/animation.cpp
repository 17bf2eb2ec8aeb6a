// Smooth moves: linear in time, one frame every interval, each frame
// writing the record's position (fractional while the move runs), drawing
// the stage and checking touches.
#include <algorithm>
#include <climits>
#include <cmath>

#include <QTimer>

#include "stage/drawing_plan.h"
#include "stage/stage_interaction.h"
#include "stage/stage_rules.h"

namespace kiv::stage {

int move_steps(std::optional<double> duration) {
  if (!duration || !(*duration > 0)) return DEFAULT_MOVE_STEPS;
  const double steps = std::floor(std::min(*duration * 50, static_cast<double>(INT_MAX)));
  return std::max(2, static_cast<int>(steps));
}

// One move under way. The record is looked up once, at the start; its
// positions are written under the lock of the environment that was kept
// then, the one the workers sharing that record use.
struct StageInteraction::Animation {
  ButtonPtr record;
  EnvPtr env;
  double start_x = 0;
  double start_y = 0;
  int64_t x = 0;
  int64_t y = 0;
  int steps = DEFAULT_MOVE_STEPS;
  int interval = FRAME_INTERVAL_MS;
  int frame = 0;
  int generation = 0;
  std::function<void()> done;
};

void StageInteraction::run_smooth_moves(const MoveList& moves, size_t index) {
  play_from(std::make_shared<const MoveList>(moves), index);
}

void StageInteraction::play_from(const std::shared_ptr<const MoveList>& moves, size_t index) {
  if (index >= moves->size()) {
    redraw();
    check_touch();
    return;
  }
  const MoveRecord& m = (*moves)[index];
  animate_move(m.name, m.x, m.y, move_steps(m.duration), FRAME_INTERVAL_MS,
               [this, moves, index] { play_from(moves, index + 1); });
}

void StageInteraction::animate_move(const std::string& name, int64_t x, int64_t y, int steps, int interval,
                                    std::function<void()> done) {
  auto a = std::make_shared<Animation>();
  a->env = state_.env();
  a->generation = generation_;
  ++animations_;
  emit activityChanged();
  {
    auto guard = a->env->guard();
    a->record = find_button(*state_.buttons(), name);
    if (a->record) {
      a->start_x = coordinate(a->record->x);
      a->start_y = coordinate(a->record->y);
    }
  }
  // Nothing to move: the next move starts one interval later.
  if (!a->record || (a->start_x == static_cast<double>(x) && a->start_y == static_cast<double>(y))) {
    QTimer::singleShot(interval, this, [this, generation = a->generation, done = std::move(done)] {
      if (generation != generation_) return;
      animation_finished(generation);
      if (done) done();
    });
    return;
  }
  a->x = x;
  a->y = y;
  a->steps = std::max(1, steps);
  a->interval = interval;
  a->done = std::move(done);
  frame(a);
}

void StageInteraction::frame(const std::shared_ptr<Animation>& a) {
  if (a->generation != generation_) return;  // stopped: the object stays where it is
  ++a->frame;
  const double t = static_cast<double>(a->frame) / a->steps;
  const bool last = t >= 1;
  {
    auto guard = a->env->guard();
    if (last) {
      a->record->x = Value(a->x);
      a->record->y = Value(a->y);
    } else {
      a->record->x = Value(a->start_x + (static_cast<double>(a->x) - a->start_x) * t);
      a->record->y = Value(a->start_y + (static_cast<double>(a->y) - a->start_y) * t);
    }
  }
  redraw();
  check_touch();
  if (last) {
    animation_finished(a->generation);
    if (a->done) a->done();
    return;
  }
  QTimer::singleShot(a->interval, this, [this, a] { frame(a); });
}

void StageInteraction::animation_finished(int generation) {
  if (generation != generation_) return;
  --animations_;
  emit activityChanged();
}

}  // namespace kiv::stage
