// The stage's handlers: clicking a button after a run runs its click
// handler, and a touch the live stage saw (live_stage.h) runs the touch
// handler of the object touched, during a run as well as after it.
//
// Handlers run in the last run's session on detached workers, against the
// kept button list and environment, and come back only through posted calls;
// what they do to the stage reaches it as events, as a run's does.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QObject>
#include <QString>

#include "core/interp/session.h"
#include "core/model/env.h"
#include "core/model/records.h"
#include "stage/run_output.h"
#include "stage/stage_state.h"
#include "stage/ui_channel.h"

namespace kiv::stage {

class StageView;

class StageInteraction : public QObject {
  Q_OBJECT
 public:
  StageInteraction(StageState& state, StageView* view, RunOutput* output, QObject* parent = nullptr);
  ~StageInteraction() override;

  // Clicks: the command of every clickable button on the stage.
  void on_bot_click(const QString& name, double x, double y);
  void finish_click(const HandlerOutcome& click);

  // Starts the touch handler of `target` on a worker of its own.
  void run_touch(const ButtonPtr& target);

  // Touch handlers are under way (a click handler holds the running flag
  // instead).
  bool busy() const { return touches_ > 0; }
  // Handler workers whose last call has not reached this thread yet,
  // stopped ones included: at 0, nothing a handler did can still arrive.
  int pending_workers() const { return pending_workers_; }
  // Lets go of the handlers under way, whose session the caller has
  // cancelled: what they post later is dropped.
  void stop();

 signals:
  // busy() may have changed.
  void activityChanged();
  // A click or touch handler ended with the failure's message at its
  // statement on the failure's line.
  void handlerFailed(const kiv::Diagnostic& failure);
  // A click or touch handler ended (not stopped): the variables may differ.
  void handlerEnded();

 private:
  void log(const std::string& text, ui::OutputStyle style);
  void report_failure(const std::string& message, std::optional<int> line, const Fault& fault);
  void touch_finished(int generation);

  StageState& state_;
  StageView* view_;
  RunOutput* output_;
  UiChannelPtr channel_;
  // Work started before the last stop() belongs to an older generation.
  int generation_ = 0;
  int touches_ = 0;
  int pending_workers_ = 0;
};

}  // namespace kiv::stage
