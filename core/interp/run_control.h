// What can reach into a running program from outside: a request to stop it,
// and an observer that sees every statement before it runs.
//
// The executor asks needs_attention() before every statement. That is one
// relaxed load of a flag that is false unless a stop was requested or an
// observer is installed, so a plain run pays nothing more for either; only
// then does attend() look at which of the two it is.
//
// A stop is sticky: once requested, every later statement, wait, input and
// key read of the work that holds this control ends with RunInterrupted.
#pragma once

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "core/model/messages.h"

namespace kiv {

class Env;

// The exception that unwinds a stopped run or handler.
struct RunInterrupted : std::exception {
  const char* what() const noexcept override { return msg::INTERRUPTED; }
};

// Called on the worker before each statement, with the statement's line
// (1-based, as in the program file) and the run's environment. It may block
// the worker until it is told to go on; a stop requested meanwhile ends the
// run as soon as it returns.
class StatementObserver {
 public:
  virtual void before_statement(int line, const Env& env) = 0;

 protected:
  virtual ~StatementObserver() = default;
};

// A session shares its control with the workers doing its work; a host may
// keep it (weak_from_this) to tell later whether that work was stopped.
class RunControl : public std::enable_shared_from_this<RunControl> {
 public:
  bool needs_attention() const noexcept { return attention_.load(std::memory_order_relaxed); }
  // The slow path of the check before a statement.
  void attend(int line, const Env& env);

  // Any thread: ends the work at its next check and wakes its waits at once.
  void stop() noexcept;
  // From a signal handler: only atomic stores; waits see it within a slice.
  void stop_from_signal() noexcept;
  bool stopped() const noexcept { return stopped_.load(std::memory_order_relaxed); }
  void throw_if_stopped() const {
    if (stopped()) throw RunInterrupted();
  }

  // Pauses the calling worker; throws RunInterrupted when stopped meanwhile.
  void sleep_for(double seconds);

  // Work that cannot look at the flag by itself (plug-in code) registers a
  // hook for as long as it runs: stop() calls it once, on the stopping
  // thread, or at once when the stop came first. The hook must not block.
  int add_stop_hook(std::function<void()> hook);
  void remove_stop_hook(int id);
  // Called on the registering thread as each hook is added, under the lock of
  // the hooks. A host whose stops come from a signal handler, which cannot
  // call hooks, starts its stopping thread there: only work with hooks needs
  // one, and a short run is spared starting and ending a thread.
  void set_hook_listener(std::function<void()> listener);

  void set_observer(StatementObserver* observer) noexcept;
  StatementObserver* observer() const noexcept { return observer_.load(std::memory_order_acquire); }

 private:
  void update_attention() noexcept;

  std::atomic<bool> stopped_{false};
  std::atomic<StatementObserver*> observer_{nullptr};
  std::atomic<bool> attention_{false};
  std::mutex sleep_mutex_;
  std::condition_variable woken_;
  std::mutex hooks_mutex_;  // guards the three below
  std::vector<std::pair<int, std::function<void()>>> hooks_;
  int next_hook_ = 0;
  std::function<void()> hook_listener_;
};

// The control of the run or handler on the calling thread, or null: what
// plug-in code and host callbacks (an input dialog, say) consult to learn
// that they should give up.
RunControl* current_run_control() noexcept;

// Makes `control` the calling thread's current control for its lifetime.
class CurrentRunControl {
 public:
  explicit CurrentRunControl(RunControl* control) noexcept;
  ~CurrentRunControl();
  CurrentRunControl(const CurrentRunControl&) = delete;
  CurrentRunControl& operator=(const CurrentRunControl&) = delete;

 private:
  RunControl* previous_;
};

}  // namespace kiv
