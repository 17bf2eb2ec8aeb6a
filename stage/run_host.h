// The window's side of running a program.
//
// run_code takes the program's text, clears the output and the stage,
// pre-draws the declared buttons and runs the program in a new session of
// the core on a detached worker thread, so the window stays responsive while
// a program waits, asks for input or reads keys. The worker reaches back only
// through the host callbacks in the run's environment: printed lines and
// stage events travel together (live_feed.h) to the output panel and the
// live stage (live_stage.h), questions to the input dialogs
// (input_dialogs.h), and key capture and music have callbacks of their own.
// The result comes back the same way to finish_run, which reports it
// (run_report.h); the session then serves the stage's click and touch
// handlers, whose events take the same path. Touch handlers may start while
// the program still runs, except in a debug run.
//
// debug_code starts the same run with a debugger as the session's observer:
// the worker pauses before the first statement and then as step() and
// continue_run() say (see core/debug/debugger.h); each pause comes back to
// the interface thread as pausedAt. When the debug run ends, the observer is
// removed, so later click and touch handlers run at full speed.
//
// stop() ends all of it at once: the session is cancelled (its statements,
// waits, key reads and plug-in code end), the input dialog closes, the
// glides halt where they are and the music stops. The stage keeps what
// it shows and the session is resumed, so its buttons stay clickable; what
// the stopped work posts afterwards is dropped.
//
// Everything here except the callbacks runs on the interface thread. The
// callbacks hold only shared objects (the channel, the key buffer, the music
// player), so a worker that outlives the host never touches it.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include <QObject>
#include <QPointer>
#include <QString>

#include "core/debug/debugger.h"
#include "core/interp/session.h"
#include "stage/input_dialogs.h"
#include "stage/key_capture.h"
#include "stage/live_feed.h"
#include "stage/music_player.h"
#include "stage/popup_windows.h"
#include "stage/restart_question.h"
#include "stage/run_output.h"
#include "stage/stage_state.h"
#include "stage/ui_channel.h"

class QWidget;

namespace kiv::stage {

class LiveStage;
class StageInteraction;
class StageView;

// A stand-in for the session's own run, for tests that script a run's
// callbacks and result.
using ProgramRunner = std::function<RunResult(std::string_view source, const RunExtras& extras)>;

class RunHost : public QObject, public StageState {
  Q_OBJECT
 public:
  // `app_folder` holds the application's own files (music falls back to it).
  RunHost(ProgramSource source, RunOutput* output, StageView* stage, QWidget* dialog_owner, const QString& app_folder,
          QObject* parent = nullptr);
  ~RunHost() override;

  void set_runner(ProgramRunner runner) { runner_ = std::move(runner); }
  // What a run asks while a debug run is under way; tests answer it.
  void set_restart_question(RestartQuestion question) { restart_question_ = std::move(question); }
  // For runs started from now on.
  void set_input_timeout(std::chrono::milliseconds timeout) { inputs_->set_timeout(timeout); }

  bool running() const override { return running_; }
  void set_running(bool running) override;
  // A run, a click or touch handler or a glide is under way: what stop()
  // would end.
  bool busy() const;
  // Workers of runs and of click and touch handlers whose last call has not
  // reached this thread yet, stopped and replaced ones included: at 0,
  // nothing any of them did can still arrive.
  int pending_workers() const;
  // `_buttons` and `_env`: replaced only on the interface thread; shared
  // with handler workers, which change them under the environment's lock.
  const ButtonListPtr& buttons() const { return buttons_; }
  const EnvPtr& env() const { return env_; }
  std::shared_ptr<Session> session() const override { return session_; }
  StageInteraction* interaction() const { return interaction_; }
  LiveStage* live_stage() const { return live_; }
  KeyBuffer& keys() const { return *keys_; }
  const KeyCapture& key_capture() const { return *key_capture_; }

  // The callbacks a run's environment gets (`extra_env`).
  HostCallbacks host_callbacks();

  // From debug_code until that run ends or is stopped.
  bool debugging() const { return debugger_ != nullptr; }
  // The debug run's worker is held before the statement on paused_line().
  bool paused() const { return paused_line_ > 0; }
  int paused_line() const { return paused_line_; }
  // The lines debug runs pause at, this one and later ones.
  void set_breakpoints(std::set<int> lines);

 public slots:
  void run_code();
  // A run that pauses before its first statement.
  void debug_code();
  // While paused: runs one statement and pauses before the next.
  void step();
  // While paused: runs on to a breakpoint's line or the end.
  void continue_run();
  void stop();
  // The program now belongs to another file (or none).
  void program_file_changed();
  // Another program took the editor's place: whatever runs of the old one
  // stops, and its output, stage, variables and button handlers go.
  void forget_program();

 signals:
  void busyChanged(bool busy);
  // A run begins: what the last one reported no longer stands.
  void runStarted();
  // The statement on the failure's line (1-based, in the program as it was
  // run) ended the run or a click or touch handler with its message.
  void runtimeFailure(const kiv::Diagnostic& failure);
  // debugging() or paused() may have changed.
  void debugStateChanged();
  // The debug run paused before the statement on `line`.
  void pausedAt(int line);
  // The program's variables at a pause, at the end of a run and after a
  // click or touch handler.
  void variablesShown(const kiv::VariableSnapshot& variables);

 public:
  void finish_run(const RunResult& result);

 private:
  void start_run(std::shared_ptr<Debugger> debugger);
  void start_worker(std::string source, std::shared_ptr<Debugger> debugger);
  std::shared_ptr<Debugger> make_debugger();
  void show_pause(const DebugPause& pause);
  // Lets the paused worker go on as `go_on` tells the debugger.
  void release_pause(void (Debugger::*go_on)());
  void end_debug();
  void show_variables();
  void finish_worker(const std::shared_ptr<Session>& session, const RunResult& result);
  void keep_result(const RunResult& result);
  void notify_busy();
  // What a worker posted while it ran.
  void take(LiveBatch& batch);
  void start_touch(const ButtonPtr& target);
  void stop_key_capture();
  void flush_redraws();

  ProgramSource source_;
  RunOutput* output_;
  StageView* stage_;
  QPointer<QWidget> dialog_owner_;
  ProgramRunner runner_;
  RestartQuestion restart_question_;

  bool running_ = false;
  int pending_runs_ = 0;  // run workers, as pending_workers() counts them
  bool busy_ = false;     // as last announced
  QString run_source_;    // the text of the last run started, for its report
  std::shared_ptr<Session> session_;
  ButtonListPtr buttons_;
  EnvPtr env_;

  UiChannelPtr channel_;
  InputDialogs* inputs_;
  std::shared_ptr<LiveFeed> feed_;
  LiveStage* live_;
  std::shared_ptr<KeyBuffer> keys_;
  KeyCapture* key_capture_;
  std::shared_ptr<MusicPlayer> music_;
  StageInteraction* interaction_;
  PopupWindows popups_;

  // The debug run's, shared with its worker; null outside debug runs.
  std::shared_ptr<Debugger> debugger_;
  std::set<int> breakpoints_;
  int paused_line_ = 0;
};

}  // namespace kiv::stage
