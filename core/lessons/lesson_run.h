// What a checked run leaves for the checks: every line printed by the run,
// its clicks and the touches that followed, the first diagnostic, and the
// program's variables and visible objects as they stand at the end.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "core/lessons/lesson.h"

namespace kiv::lessons {

struct CheckedRun {
  bool too_slow = false;  // the time limit (or a stop) ended it
  std::vector<std::string> lines;
  std::optional<std::string> error;              // "[第 N 行] ..." of the first diagnostic
  std::map<std::string, std::string> variables;  // display forms
  std::set<std::string> shown_objects;           // visible at the end
  std::set<std::string> hidden_objects;
};

CheckedRun run_for_checks(const Lesson& lesson, std::string_view source, std::chrono::milliseconds limit,
                          std::stop_token stop);

}  // namespace kiv::lessons
