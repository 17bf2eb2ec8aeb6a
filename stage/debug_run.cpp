// Debug runs of the run host: the debugger of each run, its pauses on the
// interface thread and the learner's step and continue.
#include <utility>

#include <QInputDialog>
#include <QWidget>

#include "core/debug/variables.h"
#include "stage/current_work.h"
#include "stage/live_stage.h"
#include "stage/run_host.h"

namespace kiv::stage {

// During a plain run this says the run is still going, as the run button
// does; during a debug run it offers to begin the debug run anew.
void RunHost::debug_code() { start_run(running_ && !debugging() ? nullptr : make_debugger()); }

// A new debugger per run: a stopped worker may still hold the last one.
std::shared_ptr<Debugger> RunHost::make_debugger() {
  RunHost* host = this;  // used only inside posted calls, which run while the host lives
  auto debugger = std::make_shared<Debugger>([channel = channel_, host](const DebugPause& pause) {
    channel->post([host, pause, work = current_work()] {
      if (!was_stopped(work)) host->show_pause(pause);
    });
  });
  debugger->breakpoints().set_lines(breakpoints_);
  return debugger;
}

void RunHost::set_breakpoints(std::set<int> lines) {
  breakpoints_ = std::move(lines);
  if (debugger_) debugger_->breakpoints().set_lines(breakpoints_);
}

void RunHost::show_pause(const DebugPause& pause) {
  if (!debugger_) return;
  // The stage shows the state before the paused line, not a frame later.
  live_->paint_now();
  paused_line_ = pause.line;
  emit variablesShown(pause.variables);
  emit pausedAt(pause.line);
  emit debugStateChanged();
}

void RunHost::step() { release_pause(&Debugger::step); }

void RunHost::continue_run() { release_pause(&Debugger::run_to_breakpoint); }

void RunHost::release_pause(void (Debugger::*go_on)()) {
  if (!paused()) return;
  paused_line_ = 0;
  emit debugStateChanged();
  (debugger_.get()->*go_on)();
}

// Handlers after the run are not stepped.
void RunHost::end_debug() {
  if (!debugger_) return;
  session_->set_observer(nullptr);
  debugger_.reset();
  paused_line_ = 0;
  emit debugStateChanged();
}

void RunHost::show_variables() {
  if (env_) emit variablesShown(snapshot_variables(*env_));
}

}  // namespace kiv::stage
