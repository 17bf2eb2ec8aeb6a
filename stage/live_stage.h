// The stage while programs run: it plays the events the runs report
// (core/model/stage_event.h) as they come, and paints at most once per
// display frame.
//
// The stage keeps its own copy of every object, changed only by events on
// the interface thread, so painting never waits for a worker and a worker
// never waits for painting. Events are applied as they arrive; the paint
// follows within one frame (20 ms), so a thousand moves between two frames
// cost one paint and the latest position wins. A glide is placed by the
// program's own clock: its event says when the wait it belongs to began,
// and the arrival that ends it is an event of its own.
//
// Touches are checked on every frame in which something moved: a target's
// handler is asked for once per contact (see core/model/touch_contacts.h).
//
// Before a run's objects exist, the stage shows the buttons its program
// declares (placeholders); a declaration of the same name takes the
// placeholder's place, and those never declared go when the run ends.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "core/model/env.h"
#include "core/model/records.h"
#include "core/model/stage_event.h"
#include "core/model/touch_contacts.h"

namespace kiv::stage {

class StageView;

// The glide of a smooth move the program does not wait for.
inline constexpr double DEFAULT_GLIDE_SECONDS = 0.28;
// One display frame at 60 Hz: a change waits for the next frame, and the
// paint that shows it still lands within 20 ms of the statement.
inline constexpr int FRAME_INTERVAL_MS = 16;

class LiveStage : public QObject {
  Q_OBJECT
 public:
  explicit LiveStage(StageView* view, QObject* parent = nullptr);

  // Where a touch that began and a popup request go.
  void on_touch(std::function<void(const ButtonPtr& target)> f) { on_touch_ = std::move(f); }
  void on_popup(std::function<void(const PopupRecord& popup)> f) { on_popup_ = std::move(f); }

  // A run begins: the stage shows `predrawn`, whose variable captions and
  // highlight come from `env` (the last run's), and nothing else.
  void begin_run(const ButtonList& predrawn, const Env& env);
  // Applies what workers reported, in order.
  void apply(std::vector<StageEvent>& events);
  // The run ended with these records: the stage takes them over as they
  // stand (glides under way play on) and the placeholders go.
  void settle(const ButtonList& records, const Env& env);
  // The run was stopped: the placeholders go, everything else stays.
  void drop_placeholders();
  // Every glide stops where it is now.
  void stop();
  void clear();
  // Paints what the events so far say, at once.
  void paint_now();

  bool gliding() const { return glides_ > 0; }
  // A paint is due: something changed since the last frame or glides on.
  bool frame_due() const { return frame_timer_.isActive(); }
  // The objects as the stage holds them, in list order.
  const ButtonList& objects() const { return *shown_; }

 signals:
  // gliding() may have changed.
  void glidingChanged();

 private:
  struct Glide {
    double from_x = 0;
    double from_y = 0;
    int64_t x = 0;
    int64_t y = 0;
    StageClock::time_point start;
    double seconds = DEFAULT_GLIDE_SECONDS;
  };
  struct Object {
    ButtonPtr source;  // the run's record; null for a placeholder
    std::deque<Glide> glides;
  };

  void apply_one(StageEvent& event);
  // The copy of the run's record, or null.
  ButtonRecord* find(const ButtonPtr& source);
  size_t index_of(const ButtonPtr& source) const;
  // A null source adds a placeholder.
  void add(const ButtonPtr& source, ButtonRecord look);
  void declare(stage_event::Declare& e);
  void place(const ButtonPtr& source, int64_t x, int64_t y);
  void glide(const stage_event::Glide& e);
  void refresh(std::vector<std::pair<ButtonPtr, ButtonRecord>>& objects, bool drop_others);
  void reindex();
  void set_glides(Object& o, std::deque<Glide> glides);
  // Moves every glide on to `now`; true when something moved.
  bool advance(StageClock::time_point now);
  void check_touches();
  void changed(bool moved);
  void paint();

  StageView* view_;
  std::function<void(const ButtonPtr&)> on_touch_;
  std::function<void(const PopupRecord&)> on_popup_;
  ButtonListPtr shown_ = std::make_shared<ButtonList>();              // what is painted
  std::vector<Object> objects_;                                       // beside shown_, index for index
  std::unordered_map<const ButtonRecord*, size_t> index_;             // run record -> index
  std::unordered_map<std::string, std::deque<size_t>> placeholders_;  // name -> indexes, first first
  EnvPtr captions_ = std::make_shared<Env>();                         // the variables the stage shows
  TouchContacts contacts_;
  int glides_ = 0;  // objects with a glide under way
  bool moved_ = false;
  QTimer frame_timer_;
  QElapsedTimer since_paint_;
};

}  // namespace kiv::stage
