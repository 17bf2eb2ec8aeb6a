// Touches: after every frame, after the last move and after a click
// handler without moves, the first visible record close to a touch target
// starts that target's handler. Touch workers do not set the running flag,
// so several may run at once.
#include <exception>
#include <vector>

#include "core/interp/run.h"
#include "ide/output_panel.h"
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

// Smooth moves and popups of a touch handler are dropped: no list for them.
std::optional<std::string> run_touch_handler(const NodeListPtr& touch, const EnvPtr& env,
                                             const ButtonListPtr& buttons) {
  try {
    return run_handler(*touch, env, std::make_shared<OutputList>(), buttons, buttons);
  } catch (const std::exception& e) {
    return std::string("运行时错误: ") + e.what();
  }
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
  const EnvPtr env = state_.env();
  NodeListPtr touch;
  {
    auto guard = env->guard();
    touch = target->touch;
  }
  if (!touch || touch->empty() || state_.running()) return;
  const ButtonListPtr buttons = state_.buttons();
  UiChannelPtr channel = channel_;
  ide::OutputPanel* output = output_;  // reached only through the channel
  const auto report = [channel, output](const std::string& error) {
    channel->post([output, text = QString::fromStdString("触碰事件错误: " + error)] {
      output->log(text, QStringLiteral("error"));
    });
  };
  const bool started = start_detached([=] {
    if (auto error = run_touch_handler(touch, env, buttons)) report(*error);
  });
  if (!started) report("运行时错误: 无法启动线程");
}

}  // namespace kiv::stage
