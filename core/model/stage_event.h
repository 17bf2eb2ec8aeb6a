// What a run does to the stage, reported as it happens.
//
// A host that plays the stage live (the IDE) gets every change of the
// stage as one event, in the order the statements ran, from the main run
// and from click and touch handlers alike; a host without one (kiv-run)
// collects the run's moves and popups into its lists instead. Both come
// from the same place in the executor, so what the stage shows and what a
// report lists cannot part.
//
// Events name their object by its record. The record itself belongs to the
// run and may change on the worker at any moment: an event carries copies
// of whatever the stage needs, never a reference into the run's state.
//
// Time is real: a glide that the program waits for carries the moment its
// wait began and the wait's length, so the stage places the object on the
// program's own clock, and the object's arrival is a Place event the
// executor reports when the wait is over.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/model/records.h"

namespace kiv {

using StageClock = std::chrono::steady_clock;

namespace stage_event {

// A declaration added an object; `look` is the record as declared.
struct Declare {
  ButtonPtr record;
  ButtonRecord look;
};

// The object stands at (x, y) from now on: an instant move, or the end of
// a glide.
struct Place {
  ButtonPtr record;
  int64_t x = 0;
  int64_t y = 0;
};

// The object glides in a straight line from where it stands to (x, y),
// over `duration` seconds from `start`. Without a duration the program does
// not wait for it: the stage plays its short default glide, after any glide
// of the same object still under way.
struct Glide {
  ButtonPtr record;
  int64_t x = 0;
  int64_t y = 0;
  std::optional<double> duration;
  StageClock::time_point start;
};

struct Visibility {
  ButtonPtr record;
  bool hidden = false;
};

// A variable the stage shows (a caption, or `botlight`) changed. The value
// is a copy safe to keep on another thread: numbers, texts and flags as
// they are, anything else as its display text; none when it was removed.
struct Variable {
  std::string name;
  std::optional<Value> value;
};

// A popup opens ("open") or the newest one closes ("die").
struct Popup {
  PopupRecord popup;
};

// Library code changed objects by itself: every object as it stands now.
struct Refresh {
  std::vector<std::pair<ButtonPtr, ButtonRecord>> objects;
};

}  // namespace stage_event

using StageEvent = std::variant<stage_event::Declare, stage_event::Place, stage_event::Glide, stage_event::Visibility,
                                stage_event::Variable, stage_event::Popup, stage_event::Refresh>;

// Where a live host takes the events: called on the worker that ran the
// statement, which must not be held up (post, never paint).
using StageEventSink = std::function<void(StageEvent&& event)>;

}  // namespace kiv
