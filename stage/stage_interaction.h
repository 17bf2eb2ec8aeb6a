// The stage after a run: clicking a button runs its click handler, moves
// play as animations, and an object that comes within 50 units of one with
// a touch handler runs that handler.
//
// Handlers run in the last run's session on detached workers, against the
// kept button list and environment, and come back only through posted calls. Drawing,
// animation and touch checks happen on the interface thread. The kept list
// is shared with the workers: each drawing, each position a frame writes
// and each touch check take the environment's lock briefly, as the executor
// does for every change a handler makes; nothing here holds it while a
// handler runs.
//
// An animation is a chain of timed frames. A click may start a second chain
// beside it, and a new run leaves it playing; only stop() ends it, leaving
// the object where the last frame put it.
#pragma once

#include <cstdint>
#include <functional>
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

  // Plays the moves from `index` on, one after another, then redraws and
  // checks touches.
  void run_smooth_moves(const MoveList& moves, size_t index = 0);
  // Glides the first record named `name` to (x, y) in `steps` frames
  // `interval` ms apart, then calls `done`.
  void animate_move(const std::string& name, int64_t x, int64_t y, int steps, int interval,
                    std::function<void()> done);

  void check_touch();
  void run_touch(const ButtonPtr& target);

  // Touch handlers or animations are under way (a click handler holds the
  // running flag instead).
  bool busy() const { return touches_ > 0 || animations_ > 0; }
  // Ends every animation where it stands and lets go of the handlers under
  // way, whose session the caller has cancelled: what they post later is
  // dropped.
  void stop();

 signals:
  // busy() may have changed.
  void activityChanged();
  // A click or touch handler ended with `message` at its statement on `line`.
  void handlerFailed(int line, const QString& message);
  // A click or touch handler ended (not stopped): the variables may differ.
  void handlerEnded();

 private:
  struct Animation;
  void play_from(const std::shared_ptr<const MoveList>& moves, size_t index);
  void frame(const std::shared_ptr<Animation>& a);
  void redraw();
  void log(const std::string& text, ui::OutputStyle style);
  void report_failure(const std::string& message, std::optional<int> line);
  void touch_finished(int generation);
  void animation_finished(int generation);

  StageState& state_;
  StageView* view_;
  RunOutput* output_;
  UiChannelPtr channel_;
  // Work started before the last stop() belongs to an older generation.
  int generation_ = 0;
  int touches_ = 0;
  int animations_ = 0;
};

}  // namespace kiv::stage
