// Touch handlers: one worker per touch the live stage saw. They do not set
// the running flag, so several may run at once, beside the program.
#include "core/interp/session.h"
#include "core/model/diagnostic_format.h"
#include "stage/stage_interaction.h"
#include "stage/worker.h"

namespace kiv::stage {

void StageInteraction::run_touch(const ButtonPtr& target) {
  const std::shared_ptr<Session> session = state_.session();
  UiChannelPtr channel = channel_;
  StageInteraction* self = this;  // reached only through the channel
  const int generation = generation_;
  const bool started = start_detached([=] {
    const HandlerOutcome touch = session->touch(target);
    channel->post([self, generation, stopped = touch.stopped, error = touch.stopped ? std::nullopt : touch.error,
                   line = touch.failure_line, fault = touch.fault] {
      --self->pending_workers_;
      if (error) self->report_failure("触碰事件错误: " + chinese_first(*error), line, fault);
      if (!stopped && generation == self->generation_) emit self->handlerEnded();
      self->touch_finished(generation);
    });
  });
  if (!started) {
    log("触碰事件错误: " + runtime_failure_diagnostic("无法启动线程").message, ui::OutputStyle::Error);
    return;
  }
  ++touches_;
  ++pending_workers_;
  emit activityChanged();
}

void StageInteraction::touch_finished(int generation) {
  if (generation != generation_) return;
  --touches_;
  emit activityChanged();
}

}  // namespace kiv::stage
