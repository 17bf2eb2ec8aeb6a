// Click handlers: one worker per click, holding the running flag from the
// click until its moves start.
#include <exception>

#include <QScrollBar>

#include "core/interp/run.h"
#include "ide/output_panel.h"
#include "stage/stage_interaction.h"
#include "stage/worker.h"

namespace kiv::stage {

namespace {

// The handler's message, or nothing. Popups are not collected: a click
// handler opens none.
std::optional<std::string> run_click_handler(const NodeListPtr& body, const EnvPtr& env,
                                             const ButtonListPtr& buttons, const MoveListPtr& moves) {
  try {
    return run_handler(*body, env, std::make_shared<OutputList>(), std::make_shared<ButtonList>(), buttons, moves);
  } catch (const std::exception& e) {
    return std::string("运行时错误: ") + e.what();
  }
}

}  // namespace

void StageInteraction::on_bot_click(const QString& name, double, double) {
  if (state_.running()) return;
  const EnvPtr env = state_.env();
  const ButtonListPtr buttons = state_.buttons();
  NodeListPtr body;
  {
    auto guard = env->guard();
    if (ButtonPtr b = find_button(*buttons, name.toStdString())) body = b->body;
  }
  if (!body || body->empty()) {
    output_->log(QStringLiteral("[bot %1] 没有事件块").arg(name), QStringLiteral("info"));
    return;
  }
  state_.set_running(true);
  UiChannelPtr channel = channel_;
  StageInteraction* self = this;  // reached only through the channel
  const bool started = start_detached([=] {
    auto moves = std::make_shared<MoveList>();
    std::optional<std::string> error = run_click_handler(body, env, buttons, moves);
    channel->post([self, error, moves] { self->finish_click(error, moves); });
  });
  if (!started) finish_click(std::string("运行时错误: 无法启动线程"), nullptr);
}

void StageInteraction::finish_click(const std::optional<std::string>& error, const MoveListPtr& moves) {
  state_.set_running(false);
  if (error) log(*error, QStringLiteral("error"));
  output_->verticalScrollBar()->setValue(output_->verticalScrollBar()->maximum());
  // Every recorded move is played, smooth or not: one a library already
  // applied finds its object at the target and only costs a pause.
  if (moves && !moves->empty()) {
    run_smooth_moves(*moves);
    return;
  }
  redraw();
  check_touch();
}

}  // namespace kiv::stage
