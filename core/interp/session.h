// A run session: one program run and the click and touch handlers that
// follow it, as every host drives them.
//
// The session owns what the run leaves behind (its environment, button
// list, moves and popups), which its handlers then share. It also holds the
// run's control: cancel() stops the run and every handler of the session at
// their next statement, wakes their waits at once and makes input and key
// reads give up; an observer, when set, sees every statement first and may
// hold the worker there (step-by-step runs).
//
// Threads: run, click and touch run on the calling thread (a host's worker)
// and may overlap, as handlers do on the stage; cancel, resume and
// set_observer may be called from any thread. After run() the environment
// is shared: every access to it goes through its lock (see env.h).
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "core/interp/run.h"
#include "core/interp/run_control.h"

namespace kiv {

// How a click or touch handler ended.
struct HandlerOutcome {
  bool no_handler = false;           // no record of that name, or its handler is empty
  bool stopped = false;              // the session was cancelled while it ran
  OutputListPtr output;              // what it printed
  MoveListPtr moves;                 // the moves it recorded (clicks only)
  std::optional<std::string> error;  // the message that ended it
  // With `error`: the line of the handler's statement that failed, and what
  // the message is about.
  std::optional<int> failure_line = std::nullopt;
  Fault fault = {};
};

class Session {
 public:
  explicit Session(RunExtras extras = {});

  // Parses and runs the program; the result's lists are the session's from
  // now on. Never throws: a failure outside the program's own faults
  // becomes the runtime-failure diagnostic.
  RunResult run(std::string_view source);
  // Keeps a result produced elsewhere as if this session had run it.
  void adopt(const RunResult& result);

  // The click handler of the first record named `name`: the kept
  // environment, a new output list, a new list for declarations with the
  // kept button list as registry, and a new move list; popups are dropped.
  HandlerOutcome click(std::string_view name);
  bool has_click_handler(std::string_view name) const;
  // The touch handler of `target`: the kept environment and button list;
  // moves and popups are dropped.
  HandlerOutcome touch(const ButtonPtr& target);

  // Stops everything of this session now running or started later, until
  // resume(). Any thread.
  void cancel();
  // The same from a signal handler: wakes waits within a short slice.
  void cancel_from_signal() noexcept;
  bool cancelled() const;
  // Work started from now on runs again; work that was stopped stays so.
  void resume();

  // Not owned; null removes it. Applies to running work as well.
  void set_observer(StatementObserver* observer);
  // See RunControl::set_hook_listener; empty removes it.
  void set_hook_listener(std::function<void()> listener);

  const RunExtras& extras() const { return extras_; }
  EnvPtr env() const;
  ButtonListPtr buttons() const;

 private:
  std::shared_ptr<RunControl> control() const;
  HandlerOutcome run_statements(const NodeListPtr& statements, ButtonListPtr buttons, ButtonListPtr registry,
                                MoveListPtr moves);

  RunExtras extras_;
  mutable std::mutex mutex_;  // guards the members below
  std::shared_ptr<RunControl> control_;
  StatementObserver* observer_ = nullptr;
  std::function<void()> hook_listener_;
  EnvPtr env_;
  ButtonListPtr buttons_;
  MoveListPtr moves_;
  PopupListPtr popups_;
};

}  // namespace kiv
