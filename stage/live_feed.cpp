/*
 * Gathers printed lines and stage events from the calling worker into batches for the interface
 * thread. Each batch is tied to the work that posted it and dropped on arrival if that work was
 * stopped.
 */
#include "stage/live_feed.h"

#include <memory>
#include <utility>

#include "stage/current_work.h"

namespace kiv::stage {

void LiveBatch::add(StageEvent&& event) {
  // Replaces the last event just when both are instant moves of the same record; another event in
  // between keeps both moves, so the order stays true.
  if (auto* place = std::get_if<stage_event::Place>(&event); place && !events.empty())
    if (auto* last = std::get_if<stage_event::Place>(&events.back()); last && last->record == place->record) {
      *last = std::move(*place);
      return;
    }
  events.push_back(std::move(event));
}

// Batches of different works never mix: each is dropped or taken as a whole.
template <class Add>
void LiveFeed::post(Add&& add) {
  std::shared_ptr<const RunControl> work = current_work();
  channel_->post_batch<LiveBatch>(work.get(), std::forward<Add>(add), [take = take_, work](LiveBatch& batch) {
    if (!was_stopped(work)) take(batch);
  });
}

void LiveFeed::print(PrintedLine line) {
  post([&line](LiveBatch& batch) { batch.lines.add(std::move(line)); });
}

void LiveFeed::report(StageEvent&& event) {
  post([&event](LiveBatch& batch) { batch.add(std::move(event)); });
}

}  // namespace kiv::stage
