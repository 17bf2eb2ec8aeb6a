// Stopping plug-in code. Python code does not look at the run's stop flag,
// so while a plug-in's execute runs, a stop raises KeyboardInterrupt in the
// worker's Python thread, and raises it again every few milliseconds until
// execute returns: an `except` clause may delay the stop, not swallow it.
#pragma once

#include <memory>

namespace kiv {
class RunControl;
}

namespace kiv::python {

class StopInterrupt {
 public:
  // On the worker, with the GIL held. Does nothing without a run control.
  StopInterrupt();
  // With the GIL held: no interrupt is raised any more, and one raised but
  // not yet delivered is withdrawn, so it cannot hit later plug-in code.
  ~StopInterrupt();
  StopInterrupt(const StopInterrupt&) = delete;
  StopInterrupt& operator=(const StopInterrupt&) = delete;

  struct Target;

 private:
  RunControl* control_;
  std::shared_ptr<Target> target_;
  int hook_ = 0;
};

}  // namespace kiv::python
