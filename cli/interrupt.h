// Ctrl+C and SIGTERM in a console run: the first one asks the session to
// stop (the run then ends with its "用户中断 (Ctrl+C)" diagnostic); a second
// one ends the process at once, in case the program is stuck where it cannot
// notice.
#pragma once

#include <semaphore.h>

#include <thread>

#include "core/interp/session.h"

namespace kiv::cli {

// Routes the signals to `session` while it lives. The signal handler only
// marks the session stopped, which statements, waits and input see by
// themselves. Plug-in code cannot: once it registers a stop hook, a watcher
// thread starts that then stops the session fully, interrupting it.
class InterruptRoute {
 public:
  explicit InterruptRoute(Session& session);
  ~InterruptRoute();
  InterruptRoute(const InterruptRoute&) = delete;
  InterruptRoute& operator=(const InterruptRoute&) = delete;

 private:
  void start_watcher();

  Session& session_;
  std::thread watcher_;  // started under the lock of the session's hooks
};

// Whether Ctrl+C or SIGTERM came during any route so far: a run of several
// programs ends with the one it stopped.
bool interrupted_before();

}  // namespace kiv::cli
