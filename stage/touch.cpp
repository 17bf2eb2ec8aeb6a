// Touches: after every frame, after the last move and after a click
// handler without moves, the first visible record close to a touch target
// starts that target's handler. Touch workers do not set the running flag,
// so several may run at once.
#include <vector>

#include "core/interp/session.h"
#include "stage/drawing_plan.h"
#include "stage/stage_interaction.h"
#include "stage/stage_rules.h"
#include "stage/worker.h"

namespace kiv::stage {

namespace {

bool close_enough(const ButtonRecord& a, const ButtonRecord& b) {
  const double dx = coordinate(a.x) - coordinate(b.x);
  const double dy = coordinate(a.y) - coordinate(b.y);
  return dx * dx + dy * dy <= TOUCH_DISTANCE_SQUARED;
}

}  // namespace

ButtonPtr find_touch(const ButtonList& buttons) {
  std::vector<const ButtonPtr*> targets;
  for (const ButtonPtr& b : buttons)
    if (b && b->touch && !b->touch->empty()) targets.push_back(&b);
  if (targets.empty()) return nullptr;
  for (const ButtonPtr& mover : buttons) {
    if (!mover || mover->hidden) continue;
    for (const ButtonPtr* target : targets) {
      const ButtonRecord& t = **target;
      if (t.hidden || target->get() == mover.get()) continue;
      if (close_enough(*mover, t)) return *target;
    }
  }
  return nullptr;
}

void StageInteraction::check_touch() {
  ButtonPtr target;
  {
    auto guard = state_.env()->guard();
    target = find_touch(*state_.buttons());
  }
  if (target) run_touch(target);
}

void StageInteraction::run_touch(const ButtonPtr& target) {
  {
    auto guard = state_.env()->guard();
    if (!target->touch || target->touch->empty()) return;
  }
  if (state_.running()) return;
  const std::shared_ptr<Session> session = state_.session();
  UiChannelPtr channel = channel_;
  StageInteraction* self = this;  // reached only through the channel
  const int generation = generation_;
  const bool started = start_detached([=] {
    const HandlerOutcome touch = session->touch(target);
    channel->post([self, generation, stopped = touch.stopped, error = touch.stopped ? std::nullopt : touch.error,
                   line = touch.failure_line] {
      if (error) self->report_failure("触碰事件错误: " + *error, line);
      if (!stopped && generation == self->generation_) emit self->handlerEnded();
      self->touch_finished(generation);
    });
  });
  if (!started) {
    log("触碰事件错误: " + runtime_failure_diagnostic("无法启动线程").message, ui::OutputStyle::Error);
    return;
  }
  ++touches_;
  emit activityChanged();
}

void StageInteraction::touch_finished(int generation) {
  if (generation != generation_) return;
  --touches_;
  emit activityChanged();
}

}  // namespace kiv::stage
