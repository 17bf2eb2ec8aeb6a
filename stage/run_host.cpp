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

#include "ide/kiv_editor.h"
#include "ide/output_panel.h"
#include "ide/program_document.h"
#include "stage/initial_buttons.h"
#include "stage/stage_interaction.h"
#include "stage/stage_view.h"

namespace kiv::stage {

namespace {

const QString INFO = QStringLiteral("info");
const QString ERROR = QStringLiteral("error");
const QString SUCCESS = QStringLiteral("success");

QString qs(const std::string& s) { return QString::fromStdString(s); }

// The result of a run whose interpreter failed with an exception.
RunResult failed_run(const std::string& what) {
  return RunResult{std::make_shared<OutputList>(),
                   {Diagnostic{-1, "运行时错误: " + what}},
                   std::make_shared<ButtonList>(),
                   std::make_shared<Env>(),
                   std::make_shared<MoveList>(),
                   std::make_shared<PopupList>()};
}

RunResult run_guarded(const ProgramRunner& runner, const std::string& source, const RunExtras& extras) {
  try {
    return runner(source, extras);
  } catch (const std::exception& e) {
    return failed_run(e.what());
  } catch (...) {
    return failed_run("unknown error");
  }
}

// Blocks the calling worker until the dialog answers, at most the time-out;
// "" on time-out, cancel or any failure.
std::string ask_input(const UiChannelPtr& channel, RunHost* host, const std::string& prompt,
                      const std::function<void(RunHost*, const QString&, const std::shared_ptr<OneShot<QString>>&)>&
                          open) {
  auto answer = std::make_shared<OneShot<QString>>();
  const QString text = qs(prompt);
  if (!channel->post([host, text, answer, open] { open(host, text, answer); })) return "";
  auto got = answer->wait_for(std::chrono::seconds(INPUT_TIMEOUT_SECONDS));
  return got ? got->toStdString() : std::string();
}

}  // namespace

RunHost::RunHost(ide::ProgramDocument* doc, ide::OutputPanel* output, StageView* stage, QWidget* dialog_owner,
                 QObject* parent)
    : QObject(parent),
      doc_(doc),
      output_(output),
      stage_(stage),
      dialog_owner_(dialog_owner),
      runner_([](std::string_view source, const RunExtras& extras) { return run_kiv(source, &extras); }),
      buttons_(std::make_shared<ButtonList>()),
      env_(std::make_shared<Env>()),
      channel_(std::make_shared<UiChannel>(this)),
      keys_(std::make_shared<KeyBuffer>()),
      key_capture_(new KeyCapture(keys_, this)),
      music_(std::make_shared<MusicPlayer>(ide::application_folder().toStdString(),
                                           [channel = channel_, output](const std::string& line) {
                                             channel->post([output, text = qs(line)] { output->log(text, ERROR); });
                                           })),
      interaction_(new StageInteraction(*this, stage, output, this)),
      popups_(dialog_owner) {
  stage_->set_image_folder([doc] {
    return doc->current_file() ? QFileInfo(*doc->current_file()).absolutePath() : QString();
  });
  connect(stage_, &StageView::logRequested, output_, &ide::OutputPanel::log);
  // The music player runs on workers: it keeps its own copy of the file name.
  connect(doc_, &ide::ProgramDocument::currentFileChanged, this, [this] { sync_music_folder(); });
  sync_music_folder();
}

void RunHost::sync_music_folder() {
  const std::optional<QString>& file = doc_->current_file();
  music_->set_program_file(file ? std::optional<std::string>(file->toStdString()) : std::nullopt);
}

RunHost::~RunHost() { channel_->close(); }

HostCallbacks RunHost::host_callbacks() {
  HostCallbacks cb;
  UiChannelPtr channel = channel_;
  std::shared_ptr<KeyBuffer> keys = keys_;
  std::shared_ptr<MusicPlayer> music = music_;
  RunHost* host = this;  // used only inside posted calls, which run while the host lives
  KeyCapture* capture = key_capture_;

  // _live_output: shows the line at once, in the order printed.
  cb.print = [channel, host](const std::string& text, std::optional<int> color) {
    channel->post([host, line = qs(text), color] { host->output_->append_output(line, color); });
  };
  // _ask_input
  cb.input = [channel, host](const std::string& prompt) {
    return ask_input(channel, host, prompt, &RunHost::open_input_dialog);
  };
  // _start_key_listen and _stop_key_listen: the handler itself is
  // installed and removed on the interface thread.
  cb.key_start = [channel, keys, capture] {
    keys->start_key_listen();
    channel->post([capture] { capture->install(); });
  };
  cb.key_stop = [channel, keys, capture] {
    keys->stop_key_listen();
    channel->post([capture] { capture->remove(); });
  };
  cb.key_read = [keys] { return keys->read_key_buf(); };
  cb.key_press = [keys](const std::string& text, const std::string& keysym) {
    keys->on_key_press(qs(text), qs(keysym));
  };
  cb.music = [music](const std::string& action, const MusicData& data) { music->play_music(action, data); };
  return cb;
}

void RunHost::run_code() {
  if (running_) {
    output_->log(QStringLiteral("⚠️ 程序还在运行中，请稍候"), INFO);
    return;
  }
  std::string source = doc_->text().toStdString();
  output_->clear_output();
  stage_->clear_stage();
  ButtonListPtr initial = get_initial_buttons(source);
  if (!initial->empty()) {
    buttons_ = initial;
    stage_->render_bots(buttons_, env_);
  }
  running_ = true;
  output_->log(QStringLiteral("⏳ 运行中..."), INFO);
  flush_redraws();
  start_worker(std::move(source));
}

void RunHost::start_worker(std::string source) {
  RunExtras extras;
  extras.callbacks = host_callbacks();
  UiChannelPtr channel = channel_;
  ProgramRunner runner = runner_;
  RunHost* host = this;
  try {
    std::thread([channel, runner, host, source = std::move(source), extras = std::move(extras)] {
      RunResult result = run_guarded(runner, source, extras);
      channel->post([host, result = std::move(result)] { host->finish_run(result); });
    }).detach();
  } catch (const std::system_error& e) {
    finish_run(failed_run(e.what()));
  }
}

void RunHost::finish_run(const RunResult& r) {
  running_ = false;
  buttons_ = r.buttons ? r.buttons : std::make_shared<ButtonList>();
  env_ = r.env ? r.env : std::make_shared<Env>();
  // From now on handler workers share the environment with this thread.
  if (!env_->state_lock) env_->state_lock = std::make_shared<std::mutex>();
  if (keys_->listening()) stop_key_capture();
  report(r.errors);
  stage_->render_bots(buttons_, env_);
  if (r.popups && !r.popups->empty()) popups_.show_popups(*r.popups);
  if (r.moves) apply_moves(*r.moves);
}

void RunHost::report(const std::vector<Diagnostic>& errors) {
  for (const Diagnostic& d : errors) {
    const QString prefix = d.line > 0 ? QStringLiteral("[第 %1 行] ").arg(d.line) : QString();
    output_->log(prefix + qs(d.message), ERROR);
  }
  if (!errors.empty()) {
    output_->log(QStringLiteral("❌ 运行出错"), ERROR);
    return;
  }
  output_->log(QString(), SUCCESS);
  output_->log(QStringLiteral("✓ 程序运行完毕"), SUCCESS);
  output_->log(QStringLiteral("✅ 运行成功"), SUCCESS);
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
  auto* dlg = new QInputDialog(dialog_owner_);
  dlg->setAttribute(Qt::WA_DeleteOnClose);
  dlg->setWindowTitle(QStringLiteral("KIV 输入"));
  dlg->setLabelText(prompt);
  dlg->setInputMode(QInputDialog::TextInput);
  connect(dlg, &QDialog::finished, dlg, [dlg, answer](int result) {
    answer->put(result == QDialog::Accepted ? dlg->textValue() : QString());
  });
  dlg->open();
}

// The cleared panel, the notice and the pre-drawn buttons show before the
// worker starts.
void RunHost::flush_redraws() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  if (dialog_owner_ && dialog_owner_->isVisible()) dialog_owner_->window()->repaint();
}

}  // namespace kiv::stage
