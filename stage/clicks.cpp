// Click handlers: one worker per click, holding the running flag from the
// click until the handler ends.
#include "core/interp/session.h"
#include "core/model/diagnostic_format.h"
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
    channel->post([self, click = session->click(handler)] {
      --self->pending_workers_;
      self->finish_click(click);
    });
  });
  if (started) {
    ++pending_workers_;
    return;
  }
  HandlerOutcome failed;
  failed.error = runtime_failure_diagnostic("无法启动线程").message;
  finish_click(failed);
}

// "[第 N 行] {message}" when the failing statement's line is known; the
// window marks that line as well.
void StageInteraction::report_failure(const std::string& message, std::optional<int> line, const Fault& fault) {
  const Diagnostic failure{line.value_or(-1), message, std::nullopt, fault};
  output_->log_diagnostic(failure);
  if (line) emit handlerFailed(failure);
}

void StageInteraction::finish_click(const HandlerOutcome& click) {
  // A stopped handler was already let go of, and a new run may hold the
  // running flag by now.
  if (click.stopped) return;
  state_.set_running(false);
  if (click.error) report_failure(*click.error, click.failure_line, click.fault);
  output_->scroll_to_end();
  emit handlerEnded();
}

}  // namespace kiv::stage
