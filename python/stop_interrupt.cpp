#include "python/stop_interrupt.h"

#include <Python.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "core/interp/run_control.h"

namespace kiv::python {

namespace {

// How often a stop is raised again while the plug-in keeps running.
constexpr auto kRepeat = std::chrono::milliseconds(10);

}  // namespace

struct StopInterrupt::Target {
  unsigned long thread_id;
  std::atomic<bool> running{true};  // changed only with the GIL held
};

namespace {

// Runs on a thread of its own, so the stopping thread never waits for the
// GIL. The interpreter is never finalised, so taking the GIL is always safe.
void keep_interrupting(const std::shared_ptr<StopInterrupt::Target>& target) {
  while (true) {
    {
      const PyGILState_STATE gil = PyGILState_Ensure();
      const bool running = target->running.load();
      if (running) PyThreadState_SetAsyncExc(target->thread_id, PyExc_KeyboardInterrupt);
      PyGILState_Release(gil);
      if (!running) return;
    }
    std::this_thread::sleep_for(kRepeat);
  }
}

}  // namespace

StopInterrupt::StopInterrupt() : control_(current_run_control()) {
  if (!control_) return;
  target_ = std::make_shared<Target>();
  target_->thread_id = PyThread_get_thread_ident();
  hook_ = control_->add_stop_hook([target = target_] {
    try {
      std::thread(keep_interrupting, target).detach();
    } catch (...) {
      // No thread: the plug-in ends when it returns on its own.
    }
  });
}

StopInterrupt::~StopInterrupt() {
  if (!control_) return;
  control_->remove_stop_hook(hook_);
  target_->running.store(false);
  PyThreadState_SetAsyncExc(target_->thread_id, nullptr);
}

}  // namespace kiv::python
