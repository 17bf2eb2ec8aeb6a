// --click NAME: runs a button's click handler after the main run, the way the
// editor's click worker does: against the kept environment, with a new
// output list, a new list for declarations, the run's button list as the
// registry, a new move list and no popup list.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/interp/run.h"

namespace kiv::cli {

struct ClickOutcome {
  std::string name;
  bool no_handler = false;  // no record of that name, or its handler is empty
  OutputListPtr output;
  std::optional<std::string> error;
  MoveListPtr moves;
};

// One outcome per name, in order. Handlers run one after the other, each
// seeing what the earlier ones changed.
std::vector<ClickOutcome> run_clicks(const RunResult& run, const std::vector<std::string>& names);

}  // namespace kiv::cli
