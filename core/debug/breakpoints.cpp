/*
 * One mutex covers replacement and lookup, so a lookup sees the old set or the new one, whole.
 */
#include "core/debug/breakpoints.h"

#include <utility>

namespace kiv {

void Breakpoints::set_lines(std::set<int> lines) {
  std::lock_guard lock(mutex_);
  lines_ = std::move(lines);
}

bool Breakpoints::contains(int line) const {
  std::lock_guard lock(mutex_);
  return lines_.count(line) != 0;
}

}  // namespace kiv
