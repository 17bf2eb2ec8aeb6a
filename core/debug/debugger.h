// The debugger: step-by-step runs and breakpoints for any host.
//
// A Debugger is the statement observer of a session (Session::set_observer).
// It pauses the worker before the run's first statement and then, as the
// host asks, before the next statement (step) or before the next statement
// on a breakpoint line (run_to_breakpoint). Every statement is a place to
// pause, including the ones that hold others (a loop, an if, a function
// call, a `#` line): stepping from such a statement pauses at the first
// statement inside it, so each round of a loop pauses on its own.
//
// Threads: the worker pauses inside before_statement. Before it blocks it
// reports the pause, on the worker, to the callback given at construction;
// a host with an interface thread posts it there. step, run_to_breakpoint
// and the breakpoints may be used from any thread. A paused worker also
// wakes when its session is cancelled, and the run then ends as stopped.
//
// One debugger serves one piece of work at a time: a host installs it for a
// debug run and removes it when the run has ended, so that later click and
// touch handlers run at full speed. It must outlive the work it observes.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include "core/debug/breakpoints.h"
#include "core/debug/variables.h"
#include "core/interp/run_control.h"

namespace kiv {

// Where the worker stands: before the statement on `line`, with the
// program's variables as they are before it runs.
struct DebugPause {
  int line = 0;
  VariableSnapshot variables;
};

class Debugger final : public StatementObserver {
 public:
  using PauseCallback = std::function<void(const DebugPause&)>;

  // The first statement it sees is a pause. A debugger used again pauses at
  // the next run's first statement when told to step() before that run.
  explicit Debugger(PauseCallback on_pause);

  // Lets the paused worker run one statement, to pause before the next one.
  // While the worker runs on, it pauses at its next statement instead.
  void step();
  // Lets the paused worker run until a statement on a breakpoint line.
  void run_to_breakpoint();
  // Whether a worker is held now.
  bool paused() const;

  Breakpoints& breakpoints() { return breakpoints_; }

  void before_statement(int line, const Env& env) override;

 private:
  // What a worker does at a statement.
  enum class Mode { Pause, RunToBreakpoint };

  // Shared with the stop hook of a paused worker, which may still be called
  // by a stop that began before the worker went on.
  struct Gate {
    std::mutex mutex;  // guards `held`
    std::condition_variable woken;
    bool held = false;
  };

  bool should_pause(int line) const;
  void hold(RunControl* control);
  void release(Mode next);

  PauseCallback on_pause_;
  std::atomic<Mode> mode_{Mode::Pause};
  Breakpoints breakpoints_;
  std::shared_ptr<Gate> gate_ = std::make_shared<Gate>();
};

}  // namespace kiv
