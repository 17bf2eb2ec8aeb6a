// What a worker hands the interface thread while a program or handler
// runs: the lines it prints and the stage events it reports, in batches.
//
// One batch kind carries both, so a program that prints and moves in turn
// still wakes the interface thread once per batch, and a line printed after
// a glide's wait is taken after the glide's arrival. A batch keeps only the
// latest of several instant moves of one object in a row: the stage would
// paint only the last of them anyway.
#pragma once

#include <functional>
#include <vector>

#include "core/model/stage_event.h"
#include "stage/run_output.h"
#include "stage/ui_channel.h"

namespace kiv::stage {

struct LiveBatch {
  PrintedLines lines;
  std::vector<StageEvent> events;

  void add(StageEvent&& event);
};

class LiveFeed {
 public:
  // `take` runs on the channel's thread with each batch, unless the work
  // that posted it was stopped meanwhile.
  LiveFeed(UiChannelPtr channel, std::function<void(LiveBatch&)> take)
      : channel_(std::move(channel)), take_(std::move(take)) {}

  // From the worker that printed or ran the statement.
  void print(PrintedLine line);
  void report(StageEvent&& event);

 private:
  template <class Add>
  void post(Add&& add);

  UiChannelPtr channel_;
  std::function<void(LiveBatch&)> take_;
};

}  // namespace kiv::stage
