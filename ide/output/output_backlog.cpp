/*
 * Queues lines for a slower reader and counts the ones dropped at the limit, so the reader can
 * tell how many are missing.
 */
#include "ide/output/output_backlog.h"

#include <utility>

#include "stage/run_output.h"

namespace kiv::ide {

void OutputBacklog::add(StyledLine line) {
  lines_.push_back(std::move(line));
  if (static_cast<qsizetype>(lines_.size()) <= stage::OUTPUT_LINE_LIMIT) return;
  // One line came in, so dropping one restores the limit.
  lines_.pop_front();
  ++left_out_;
}

std::vector<StyledLine> OutputBacklog::take(qsizetype count) {
  const auto n = std::min(static_cast<size_t>(count), lines_.size());
  std::vector<StyledLine> out(std::make_move_iterator(lines_.begin()),
                              std::make_move_iterator(lines_.begin() + static_cast<std::ptrdiff_t>(n)));
  lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(n));
  return out;
}

// Reading resets the count, so a dropped line is reported once.
qsizetype OutputBacklog::take_left_out() { return std::exchange(left_out_, 0); }

void OutputBacklog::clear() {
  lines_.clear();
  left_out_ = 0;
}

}  // namespace kiv::ide
