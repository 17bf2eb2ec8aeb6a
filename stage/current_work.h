// The work on the calling worker, as calls it posts to the interface thread
// see it: kept alive so that such a call can still tell, when it runs,
// whether that work was stopped meanwhile.
#pragma once

#include <memory>

#include "core/interp/run_control.h"

namespace kiv::stage {

inline std::shared_ptr<const RunControl> current_work() {
  const RunControl* control = current_run_control();
  return control ? control->weak_from_this().lock() : nullptr;
}

inline bool was_stopped(const std::shared_ptr<const RunControl>& work) { return work && work->stopped(); }

}  // namespace kiv::stage
