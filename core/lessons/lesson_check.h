// Checking a program against a lesson: one run through a session of its own,
// without a window, set up by the lesson's answers and clicks, then every
// check in the lesson's order. The child's file is never touched: the check
// takes the program's text.
#pragma once

#include <chrono>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "core/lessons/lesson.h"

namespace kiv::lessons {

// A program that has not finished by then fails its checks as too slow.
inline constexpr std::chrono::milliseconds kCheckTimeLimit{10'000};
inline constexpr const char* TOO_SLOW = "运行太久了";

struct CheckOutcome {
  std::string check;  // the bullet as the lesson writes it
  bool passed = false;
  std::string detail;  // why it failed, in the child's words; empty when passed
};

struct ProgramOutcome {
  bool passed = false;  // every check passed
  std::vector<CheckOutcome> checks;
  // The first check that failed, or null.
  const CheckOutcome* first_failure() const;
};

// Runs `source` on the calling thread; a stop requested through `stop`
// cancels the run at once, as the time limit does.
ProgramOutcome check_program(const Lesson& lesson, std::string_view source,
                             std::chrono::milliseconds limit = kCheckTimeLimit, std::stop_token stop = {});

}  // namespace kiv::lessons
