// The program's variables as a learner sees them in a debugger: one row per
// variable, with its value as `print` shows it and its kind in words.
//
// Only the program's own data is shown: names beginning with "_" (the
// runtime's entries and the learner's hidden helpers), the version `ver`
// every run starts with and the `botlight` switch are left out, and so
// are values the learner cannot print: empty values, functions a host or
// plug-in put into the environment and plug-in objects (showing those would
// call into plug-in code while holding the run's state). Rows are sorted by
// name, so that a view built from one pause to the next keeps its order.
#pragma once

#include <string>
#include <vector>

#include "core/model/env.h"

namespace kiv {

struct VariableRow {
  std::string name;
  std::string value;  // what print(str NAME) shows: a list as "1,2,3"
  std::string kind;   // "整数", "小数", "文字", "列表" or "真假"

  bool operator==(const VariableRow&) const = default;
};

using VariableSnapshot = std::vector<VariableRow>;

// Any thread: the environment's own lock is taken while its variables are read.
VariableSnapshot snapshot_variables(const Env& env);

// For each row of `now`, whether its variable is new or differs (value or
// kind) from `before`. Both must be sorted by name, as snapshots are.
std::vector<bool> changed_rows(const VariableSnapshot& before, const VariableSnapshot& now);

}  // namespace kiv
