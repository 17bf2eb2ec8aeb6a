// --click NAME: after the main run, the click handler of each named button,
// through the run's session as the stage runs them.
#pragma once

#include <string>
#include <vector>

#include "core/interp/session.h"

namespace kiv::cli {

struct ClickOutcome {
  std::string name;
  HandlerOutcome handler;
};

// One outcome per name, in order. Handlers run one after the other, each
// seeing what the earlier ones changed.
std::vector<ClickOutcome> run_clicks(Session& session, const std::vector<std::string>& names);

}  // namespace kiv::cli
