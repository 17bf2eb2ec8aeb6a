#include "stage/run_host.h"

#include <chrono>
#include <exception>
#include <system_error>
#include <thread>
#include <utility>

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QInputDialog>
#include <QWidget>

#include "core/model/diagnostic_format.h"
#include "stage/current_work.h"
#include "stage/initial_buttons.h"
#include "stage/punctuation_hints.h"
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

// How the worker's question reaches the interface thread: opening the
// dialog, and closing it when the worker stopped waiting.
struct InputDialogCalls {
  std::function<void(const QString& prompt, const std::shared_ptr<OneShot<QString>>& answer)> open;
  std::function<void()> close_answered;
};

// Blocks the calling worker until the dialog answers, at most `timeout`;
// "" on time-out, cancel, stop or any failure. A stop answers at once, so a
// dialog still to be opened stays closed. A time-out answers "" itself, so a
// later answer in the dialog cannot count, and closes the dialog.
std::string ask_input(const UiChannelPtr& channel, const InputDialogCalls& calls, const std::string& prompt,
                      std::chrono::milliseconds timeout) {
  auto answer = std::make_shared<OneShot<QString>>();
  RunControl* control = current_run_control();
  const int hook = control ? control->add_stop_hook([answer] { answer->put(QString()); }) : 0;
  const QString text = qs(prompt);
  std::optional<QString> got;
  if (channel->post([open = calls.open, text, answer] { open(text, answer); })) {
    got = answer->wait_for(timeout);
    if (!got) {
      answer->put(QString());
      channel->post(calls.close_answered);
    }
  }
  if (control) control->remove_stop_hook(hook);
  return got ? got->toStdString() : std::string();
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
      keys_(std::make_shared<KeyBuffer>()),
      key_capture_(new KeyCapture(keys_, this)),
      music_(std::make_shared<MusicPlayer>(app_folder.toStdString(),
                                           [channel = channel_, output](const std::string& line) {
                                             channel->post(
                                                 [output, text = qs(line)] { output->log(text, OutputStyle::Error); });
                                           })),
      interaction_(new StageInteraction(*this, stage, output, this)),
      popups_(dialog_owner) {
  stage_->set_image_folder([file = source_.file] {
    const std::optional<QString> f = file();
    return f ? QFileInfo(*f).absolutePath() : QString();
  });
  connect(stage_, &StageView::logRequested, this, [output](const QString& text, OutputStyle style) {
    output->log(text, style);
  });
  connect(interaction_, &StageInteraction::activityChanged, this, &RunHost::notify_busy);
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
  std::shared_ptr<KeyBuffer> keys = keys_;
  std::shared_ptr<MusicPlayer> music = music_;
  RunHost* host = this;  // used only inside posted calls, which run while the host lives
  KeyCapture* capture = key_capture_;

  // _live_output: shows the line soon, in the order printed. Lines printed
  // while the interface thread is busy travel as one batch, so a program
  // never waits for the panel and the panel never drowns in calls.
  cb.print = [channel, host](const std::string& text, std::optional<int> color) {
    std::shared_ptr<const RunControl> work = current_work();
    PrintedLine line{qs(text), color};
    channel->post_batch<PrintedLines>(
        work.get(), [&line](PrintedLines& batch) { batch.add(std::move(line)); },
        [host, work](PrintedLines& batch) {
          if (!was_stopped(work)) host->output_->append_outputs(batch);
        });
  };
  // _ask_input
  InputDialogCalls dialogs{
      [host](const QString& prompt, const std::shared_ptr<OneShot<QString>>& answer) {
        host->open_input_dialog(prompt, answer);
      },
      [host] { host->close_answered_input_dialogs(); }};
  cb.input = [channel, dialogs, timeout = input_timeout_](const std::string& prompt) {
    return ask_input(channel, dialogs, prompt, timeout);
  };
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

void RunHost::start_run(std::shared_ptr<Debugger> debugger) {
  if (running_) {
    output_->log(QStringLiteral("⚠️ 程序还在运行中，请稍候"), OutputStyle::Info);
    return;
  }
  emit runStarted();
  run_source_ = source_.text();
  std::string source = run_source_.toStdString();
  output_->clear_output();
  stage_->clear_stage();
  stage_->report_pictures_afresh();
  ButtonListPtr initial = get_initial_buttons(source);
  if (!initial->empty()) {
    buttons_ = initial;
    stage_->render_bots(buttons_, env_);
  }
  set_running(true);
  output_->log(QStringLiteral("⏳ 运行中..."), OutputStyle::Info);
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
  } catch (const std::system_error& e) {
    finish_run(failed_run(e.what()));
  }
}

// A run that was stopped was reported by stop(); one that a newer run
// replaced is of no interest any more.
void RunHost::finish_worker(const std::shared_ptr<Session>& session, const RunResult& r) {
  if (session != session_) return;
  if (!r.stopped) {
    finish_run(r);
    return;
  }
  end_debug();
  keep_result(r);
  stage_->render_bots(buttons_, env_);
  show_variables();
}

void RunHost::finish_run(const RunResult& r) {
  set_running(false);
  end_debug();
  keep_result(r);
  show_variables();
  if (keys_->listening()) stop_key_capture();
  report(located_errors(r));
  if (r.failure_line && !r.errors.empty()) emit runtimeFailure(*r.failure_line, qs(r.errors.front().message));
  stage_->render_bots(buttons_, env_);
  if (r.popups && !r.popups->empty()) popups_.show_popups(*r.popups);
  if (r.moves) apply_moves(*r.moves);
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
  for (const InputDialog& input : std::exchange(input_dialogs_, {}))
    if (input.dialog) input.dialog->reject();
  interaction_->stop();
  music_->stop();
  if (keys_->listening()) stop_key_capture();
  output_->log(QStringLiteral("⏹ 已停止"), OutputStyle::Info);
  output_->scroll_to_end();
  // Before resume, which hands the observer on to the fresh control.
  end_debug();
  session_->resume();
  set_running(false);
}

void RunHost::set_running(bool running) {
  running_ = running;
  notify_busy();
}

bool RunHost::busy() const { return running_ || interaction_->busy(); }

void RunHost::notify_busy() {
  const bool now = busy();
  if (now == busy_) return;
  busy_ = now;
  emit busyChanged(now);
}

void RunHost::report(const std::vector<Diagnostic>& errors) {
  for (const Diagnostic& d : errors) output_->log(qs(format_diagnostic(d)), OutputStyle::Error);
  for (const QString& hint : punctuation_hints(run_source_, errors)) output_->log(hint, OutputStyle::Info);
  if (!errors.empty()) {
    output_->log(QStringLiteral("❌ 运行出错"), OutputStyle::Error);
    return;
  }
  output_->log(QString(), OutputStyle::Success);
  output_->log(QStringLiteral("✓ 程序运行完毕"), OutputStyle::Success);
  output_->log(QStringLiteral("✅ 运行成功"), OutputStyle::Success);
}

// Instant moves come only from libraries, which already moved the button in
// the list; smooth ones are played in order afterwards.
void RunHost::apply_moves(const MoveList& moves) {
  MoveList smooth;
  for (const MoveRecord& m : moves) {
    if (m.smooth) {
      smooth.push_back(m);
      continue;
    }
    if (!stage_->is_drawn(qs(m.name))) continue;
    {
      auto guard = env_->guard();
      if (ButtonPtr b = find_button(*buttons_, m.name)) {
        b->x = Value(m.x);
        b->y = Value(m.y);
      }
    }
    stage_->render_bots(buttons_, env_);
  }
  if (!smooth.empty()) interaction_->run_smooth_moves(smooth);
}

// Capture never outlives the run; the environment's own record that it is
// open stays as it is.
void RunHost::stop_key_capture() {
  keys_->stop_key_listen();
  key_capture_->remove();
}

void RunHost::open_input_dialog(const QString& prompt, const std::shared_ptr<OneShot<QString>>& answer) {
  if (answer->ready()) return;  // stopped before the dialog could open
  auto* dlg = new QInputDialog(dialog_owner_);
  input_dialogs_.removeIf([](const InputDialog& input) { return !input.dialog; });
  input_dialogs_.append({dlg, answer});
  dlg->setAttribute(Qt::WA_DeleteOnClose);
  dlg->setWindowTitle(QStringLiteral("KIV 输入"));
  dlg->setLabelText(prompt);
  dlg->setInputMode(QInputDialog::TextInput);
  connect(dlg, &QDialog::finished, dlg, [dlg, answer](int result) {
    answer->put(result == QDialog::Accepted ? dlg->textValue() : QString());
  });
  // Not modal: the window's Stop button must stay within reach.
  dlg->setWindowModality(Qt::NonModal);
  dlg->show();
}

void RunHost::close_answered_input_dialogs() {
  for (const InputDialog& input : std::as_const(input_dialogs_))
    if (input.dialog && input.dialog->isVisible() && input.answer->ready()) input.dialog->reject();
}

// The cleared panel, the notice and the pre-drawn buttons show before the
// worker starts.
void RunHost::flush_redraws() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  if (dialog_owner_ && dialog_owner_->isVisible()) dialog_owner_->window()->repaint();
}

}  // namespace kiv::stage
