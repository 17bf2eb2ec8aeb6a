// What the stage's handlers share with the run host, which owns it: the
// running flag, the button list and environment kept from the last run, and
// that run's session.
#pragma once

#include <memory>

#include "core/interp/session.h"
#include "core/model/env.h"
#include "core/model/records.h"

namespace kiv::stage {

class StageState {
 public:
  // A run or a click handler is active. Interface thread only.
  virtual bool running() const = 0;
  virtual void set_running(bool running) = 0;
  // `_buttons` and `_env`: replaced only on the interface thread; shared
  // with handler workers, which change them under the environment's lock.
  virtual const ButtonListPtr& buttons() const = 0;
  virtual const EnvPtr& env() const = 0;
  // The session of the last run, which runs the handlers.
  virtual std::shared_ptr<Session> session() const = 0;

 protected:
  ~StageState() = default;
};

}  // namespace kiv::stage
