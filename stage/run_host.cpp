#include "stage/run_host.h"

#include <chrono>
#include <exception>
#include <system_error>
#include <thread>
#include <utility>

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QWidget>

#include "core/model/messages.h"
#include "stage/current_work.h"
#include "stage/initial_buttons.h"
#include "stage/live_stage.h"
#include "stage/run_report.h"
#include "stage/stage_interaction.h"
#include "stage/stage_view.h"

namespace kiv::stage {

namespace {

using ui::OutputStyle;

QString qs(const std::string& s) { return QString::fromStdString(s); }

// The result of a run that failed before or outside the interpreter.
RunResult failed_run(const std::string& what) {
  RunResult r = empty_run_result();
  r.errors.push_back(runtime_failure_diagnostic(what));
  return r;
}

// The session's run, or the stand-in's, whose result the session then keeps.
RunResult run_in(Session& session, const ProgramRunner& runner, const std::string& source) {
  if (!runner) return session.run(source);
  RunResult r;
  try {
    r = runner(source, session.extras());
  } catch (const std::exception& e) {
    r = failed_run(e.what());
  } catch (...) {
    r = failed_run("unknown error");
  }
  session.adopt(r);
  return r;
}

}  // namespace

RunHost::RunHost(ProgramSource source, RunOutput* output, StageView* stage, QWidget* dialog_owner,
                 const QString& app_folder, QObject* parent)
    : QObject(parent),
      source_(std::move(source)),
      output_(output),
      stage_(stage),
      dialog_owner_(dialog_owner),
      session_(std::make_shared<Session>()),
      buttons_(std::make_shared<ButtonList>()),
      env_(std::make_shared<Env>()),
      channel_(std::make_shared<UiChannel>(this)),
      inputs_(new InputDialogs(dialog_owner, channel_, this)),
      feed_(std::make_shared<LiveFeed>(channel_, [this](LiveBatch& batch) { take(batch); })),
      live_(new LiveStage(stage, this)),
      keys_(std::make_shared<KeyBuffer>()),
      key_capture_(new KeyCapture(keys_, this)),
      music_(std::make_shared<MusicPlayer>(app_folder.toStdString(),
                                           [channel = channel_, output](const std::string& line) {
                                             channel->post(
                                                 [output, text = qs(line)] { output->log(text, OutputStyle::Error); });
                                           })),
      interaction_(new StageInteraction(*this, stage, output, this)),
      popups_(dialog_owner) {
  restart_question_ = restart_question_box(dialog_owner);
  stage_->set_image_folder([file = source_.file] {
    const std::optional<QString> f = file();
    return f ? QFileInfo(*f).absolutePath() : QString();
  });
  connect(stage_, &StageView::logRequested, this,
          [output](const QString& text, OutputStyle style) { output->log(text, style); });
  connect(interaction_, &StageInteraction::activityChanged, this, &RunHost::notify_busy);
  connect(live_, &LiveStage::glidingChanged, this, &RunHost::notify_busy);
  live_->on_touch([this](const ButtonPtr& target) { start_touch(target); });
  live_->on_popup([this](const PopupRecord& popup) { popups_.show_popup(popup); });
  connect(interaction_, &StageInteraction::handlerFailed, this, &RunHost::runtimeFailure);
  connect(interaction_, &StageInteraction::handlerEnded, this, &RunHost::show_variables);
  program_file_changed();
}

// The music player runs on workers: it keeps its own copy of the file name.
void RunHost::program_file_changed() {
  const std::optional<QString> file = source_.file();
  music_->set_program_file(file ? std::optional<std::string>(file->toStdString()) : std::nullopt);
}

// Work still running ends at its next statement instead of with the process.
RunHost::~RunHost() {
  channel_->close();
  session_->cancel();
}

HostCallbacks RunHost::host_callbacks() {
  HostCallbacks cb;
  UiChannelPtr channel = channel_;
  std::shared_ptr<LiveFeed> feed = feed_;
  std::shared_ptr<KeyBuffer> keys = keys_;
  std::shared_ptr<MusicPlayer> music = music_;
  KeyCapture* capture = key_capture_;

  // _live_output and the stage's events: shown soon, in the order they
  // happened. A program never waits for the panel or the stage.
  cb.print = [feed](const std::string& text, std::optional<int> color) { feed->print({qs(text), color}); };
  cb.stage = [feed](StageEvent&& event) { feed->report(std::move(event)); };
  cb.input = inputs_->callback();
  // _start_key_listen and _stop_key_listen: the handler itself is
  // installed and removed on the interface thread.
  cb.key_start = [channel, keys, capture] {
    keys->start_key_listen();
    channel->post([capture, work = current_work()] {
      if (!was_stopped(work)) capture->install();
    });
  };
  cb.key_stop = [channel, keys, capture] {
    keys->stop_key_listen();
    channel->post([capture] { capture->remove(); });
  };
  cb.key_read = [keys] { return keys->read_key_buf(); };
  cb.key_press = [keys](const std::string& text, const std::string& keysym) {
    keys->on_key_press(qs(text), qs(keysym));
  };
  cb.music = [music](const std::string& action, const MusicData& data) {
    if (!was_stopped(current_work())) music->play_music(action, data);
  };
  return cb;
}

void RunHost::run_code() { start_run(nullptr); }

// A debug run waits for the learner: it may be ended for the new run. Any
// other run is still busy.
void RunHost::start_run(std::shared_ptr<Debugger> debugger) {
  if (running_ && debugging()) {
    if (!restart_question_()) return;
    stop();
  }
  if (running_) {
    output_->log(QString::fromUtf8(msg::RUN_STILL_GOING), OutputStyle::Info);
    return;
  }
  emit runStarted();
  run_source_ = source_.text();
  std::string source = run_source_.toStdString();
  output_->clear_output();
  stage_->clear_stage();
  stage_->report_pictures_afresh();
  ButtonListPtr initial = get_initial_buttons(source);
  if (!initial->empty()) buttons_ = initial;
  live_->begin_run(*initial, *env_);
  popups_.new_run();
  set_running(true);
  output_->log(QString::fromUtf8(msg::RUN_STARTED), OutputStyle::Info);
  flush_redraws();
  start_worker(std::move(source), std::move(debugger));
}

void RunHost::start_worker(std::string source, std::shared_ptr<Debugger> debugger) {
  RunExtras extras;
  extras.callbacks = host_callbacks();
  session_ = std::make_shared<Session>(std::move(extras));
  debugger_ = debugger;
  if (debugger) {
    session_->set_observer(debugger.get());
    emit debugStateChanged();
  }
  UiChannelPtr channel = channel_;
  ProgramRunner runner = runner_;
  RunHost* host = this;
  try {
    // The worker keeps the debugger alive for as long as it may be held.
    std::thread([channel, runner, host, debugger, session = session_, source = std::move(source)] {
      RunResult result = run_in(*session, runner, source);
      channel->post([host, session, result = std::move(result)] { host->finish_worker(session, result); });
    }).detach();
    ++pending_runs_;
  } catch (const std::system_error& e) {
    finish_run(failed_run(e.what()));
  }
}

// A run that was stopped was reported by stop(); one that a newer run
// replaced is of no interest any more.
void RunHost::finish_worker(const std::shared_ptr<Session>& session, const RunResult& r) {
  --pending_runs_;
  if (session != session_) return;
  if (!r.stopped) {
    finish_run(r);
    return;
  }
  end_debug();
  keep_result(r);
  live_->drop_placeholders();
  show_variables();
}

void RunHost::finish_run(const RunResult& r) {
  set_running(false);
  end_debug();
  keep_result(r);
  show_variables();
  if (keys_->listening()) stop_key_capture();
  report_run(*output_, run_source_, located_errors(r));
  if (r.failure_line && !r.errors.empty()) {
    Diagnostic failure = r.errors.front();
    failure.line = *r.failure_line;
    emit runtimeFailure(failure);
  }
  // The events drew the run as it went; what its records say now stands.
  live_->settle(*buttons_, *env_);
}

void RunHost::take(LiveBatch& batch) {
  live_->apply(batch.events);
  if (!batch.lines.lines.empty()) output_->append_outputs(batch.lines);
}

// A debug run holds its worker between statements: a handler beside it
// would run unseen by the learner's steps.
void RunHost::start_touch(const ButtonPtr& target) {
  if (!debugging()) interaction_->run_touch(target);
}

// The run's buttons and environment serve the stage from now on.
void RunHost::keep_result(const RunResult& r) {
  buttons_ = r.buttons ? r.buttons : std::make_shared<ButtonList>();
  env_ = r.env ? r.env : std::make_shared<Env>();
  // Handler workers share the environment with this thread; the session
  // locks the results it keeps, a result handed in directly may not be.
  if (!env_->state_lock) env_->state_lock = std::make_shared<std::mutex>();
}

void RunHost::stop() {
  if (!busy()) return;
  session_->cancel();
  inputs_->close_all();
  interaction_->stop();
  live_->stop();
  music_->stop();
  if (keys_->listening()) stop_key_capture();
  output_->log(QString::fromUtf8(msg::RUN_STOPPED), OutputStyle::Info);
  output_->scroll_to_end();
  // Before resume, which hands the observer on to the fresh control.
  end_debug();
  session_->resume();
  set_running(false);
}

void RunHost::forget_program() {
  stop();
  output_->clear_output();
  live_->clear();
  stage_->clear_stage();
  session_ = std::make_shared<Session>();
  buttons_ = std::make_shared<ButtonList>();
  env_ = std::make_shared<Env>();
  env_->state_lock = std::make_shared<std::mutex>();
  emit variablesShown({});
}

void RunHost::set_running(bool running) {
  running_ = running;
  notify_busy();
}

bool RunHost::busy() const { return running_ || interaction_->busy() || live_->gliding(); }

int RunHost::pending_workers() const { return pending_runs_ + interaction_->pending_workers(); }

void RunHost::notify_busy() {
  const bool now = busy();
  if (now == busy_) return;
  busy_ = now;
  emit busyChanged(now);
}

// Capture never outlives the run; the environment's own record that it is
// open stays as it is.
void RunHost::stop_key_capture() {
  keys_->stop_key_listen();
  key_capture_->remove();
}

// The cleared panel, the notice and the pre-drawn buttons show before the
// worker starts.
void RunHost::flush_redraws() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  if (dialog_owner_ && dialog_owner_->isVisible()) dialog_owner_->window()->repaint();
}

}  // namespace kiv::stage
