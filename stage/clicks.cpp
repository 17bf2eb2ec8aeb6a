// Click handlers: one worker per click, holding the running flag from the
// click until its moves start.
#include "core/interp/session.h"
#include "stage/stage_interaction.h"
#include "stage/stage_view.h"
#include "stage/worker.h"

namespace kiv::stage {

void StageInteraction::on_bot_click(const QString& name, double, double) {
  if (state_.running()) return;
  const std::shared_ptr<Session> session = state_.session();
  const std::string handler = name.toStdString();
  if (!session->has_click_handler(handler)) {
    output_->log(QStringLiteral("[bot %1] 没有事件块").arg(name), ui::OutputStyle::Info);
    return;
  }
  state_.set_running(true);
  view_->report_pictures_afresh();
  UiChannelPtr channel = channel_;
  StageInteraction* self = this;  // reached only through the channel
  const bool started = start_detached([=] {
    channel->post([self, click = session->click(handler)] { self->finish_click(click); });
  });
  if (!started) {
    HandlerOutcome failed;
    failed.error = runtime_failure_diagnostic("无法启动线程").message;
    finish_click(failed);
  }
}

void StageInteraction::finish_click(const HandlerOutcome& click) {
  // A stopped handler was already let go of, and a new run may hold the
  // running flag by now.
  if (click.stopped) return;
  state_.set_running(false);
  if (click.error) log(*click.error, ui::OutputStyle::Error);
  output_->scroll_to_end();
  const MoveListPtr& moves = click.moves;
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
