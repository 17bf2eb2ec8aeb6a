// What the stage's handlers share with the run host, which owns it: the
// running flag and the session of the last run.
#pragma once

#include <memory>

#include "core/interp/session.h"

namespace kiv::stage {

class StageState {
 public:
  // A run or a click handler is active. Interface thread only.
  virtual bool running() const = 0;
  virtual void set_running(bool running) = 0;
  // The session of the last run, which runs the handlers.
  virtual std::shared_ptr<Session> session() const = 0;

 protected:
  ~StageState() = default;
};

}  // namespace kiv::stage
