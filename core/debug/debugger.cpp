/*
 * Holds the worker at a statement until the host releases it or its work is stopped.
 * before_statement raises `held`, reports the pause and waits on the gate; step and
 * run_to_breakpoint set the mode, lower `held` and wake it.
 */
#include "core/debug/debugger.h"

#include <utility>

namespace kiv {

namespace {

// While the worker is held, a stop of its work wakes it.
class StopWakes {
 public:
  StopWakes(RunControl* control, std::function<void()> wake) : control_(control) {
    if (control_) id_ = control_->add_stop_hook(std::move(wake));
  }
  ~StopWakes() {
    if (control_ && id_) control_->remove_stop_hook(id_);
  }
  StopWakes(const StopWakes&) = delete;
  StopWakes& operator=(const StopWakes&) = delete;

 private:
  RunControl* control_;
  int id_ = 0;
};

}  // namespace

Debugger::Debugger(PauseCallback on_pause) : on_pause_(std::move(on_pause)) {}

void Debugger::step() { release(Mode::Pause); }

void Debugger::run_to_breakpoint() { release(Mode::RunToBreakpoint); }

bool Debugger::paused() const {
  std::lock_guard lock(gate_->mutex);
  return gate_->held;
}

void Debugger::before_statement(int line, const Env& env) {
  if (!should_pause(line)) return;
  {
    std::lock_guard lock(gate_->mutex);
    // Raised before the report: a host that answers within the callback
    // finds the worker already held.
    gate_->held = true;
  }
  // Called without the gate's mutex, so the callback may itself call step(); hold then finds
  // `held` lowered and returns at once.
  if (on_pause_) on_pause_(DebugPause{line, snapshot_variables(env)});
  hold(current_run_control());
}

bool Debugger::should_pause(int line) const {
  return mode_.load(std::memory_order_acquire) == Mode::Pause || breakpoints_.contains(line);
}

void Debugger::hold(RunControl* control) {
  std::shared_ptr<Gate> gate = gate_;
  StopWakes stop_wakes(control, [gate] {
    // Taking the mutex keeps a stop from slipping in between the worker's check and its wait,
    // where the wake would be lost.
    std::lock_guard lock(gate->mutex);
    gate->woken.notify_all();
  });
  std::unique_lock lock(gate->mutex);
  gate->woken.wait(lock, [&] { return !gate->held || (control && control->stopped()); });
  gate->held = false;
}

void Debugger::release(Mode next) {
  // The mode is set before the worker is let go, so its next statement already follows it.
  mode_.store(next, std::memory_order_release);
  std::lock_guard lock(gate_->mutex);
  gate_->held = false;
  gate_->woken.notify_all();
}

}  // namespace kiv
