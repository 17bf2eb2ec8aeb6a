// The lines a debug run stops at. The editor replaces the whole set whenever
// a breakpoint is toggled or moves with its line, from its own thread, while
// the run's worker asks about every statement's line.
#pragma once

#include <mutex>
#include <set>

namespace kiv {

class Breakpoints {
 public:
  // Any thread.
  void set_lines(std::set<int> lines);
  bool contains(int line) const;

 private:
  mutable std::mutex mutex_;  // guards lines_
  std::set<int> lines_;
};

}  // namespace kiv
