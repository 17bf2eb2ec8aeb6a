/*
 * Puts the main window together and joins its parts by signals. setup_ui creates the widgets, then
 * the helpers that work on them, and lastly the connections; the constructor then loads the given
 * program or the welcome text. Editor, project panel, file actions and recovery share the one
 * document, doc_, whose signals keep toolbar, line numbers and colours in step. A close of the
 * window passes through eventFilter, which can refuse it.
 */
#include "ide/kiv_editor.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "core/libs/app_folder.h"
#include "core/model/records.h"
#include "ide/changelog.h"
#include "ide/code_editor.h"
#include "ide/column_layout.h"
#include "ide/completion/completion.h"
#include "ide/file_actions.h"
#include "ide/key_bindings.h"
#include "ide/output_panel.h"
#include "ide/program_document.h"
#include "ide/project_panel.h"
#include "ide/recovery/recovery_keeper.h"
#include "ide/recovery/recovery_offer.h"
#include "ide/toolbar.h"
#include "ide/welcome.h"
#include "stage/run_host.h"
#include "stage/stage_view.h"
#include "ui/theme.h"

namespace kiv::ide {

namespace {

const QString VERSION = QString::fromUtf8(KIV_VERSION.data(), static_cast<qsizetype>(KIV_VERSION.size()));

QLabel* section_label(const QString& text, QWidget* parent) {
  return ui::plain_label(text, ui::color::dim, ui::color::bar, ui::ui_font(9), parent);
}

}  // namespace

// The kiv:: prefix matters: without it the name would mean this very function, which would call
// itself without end.
QString application_folder() { return QDir(QString::fromStdString(kiv::application_folder())).absolutePath(); }

// The window has no parent, so the destructor deletes it by hand.
KIVEditor::KIVEditor(const QString& program_file) : root_(new QWidget) {
  root_->setWindowTitle(QStringLiteral("KIV 编辑器 v%1 — Miravel").arg(VERSION));
  root_->resize(900, 650);
  ui::fill_background(root_, ui::color::window);
  // The window is a plain QWidget, so its close event can be caught only from outside, by this
  // filter.
  root_->installEventFilter(this);

  doc_ = new ProgramDocument(this);
  setup_ui();
  // Possible only after setup_ui, which creates recovery_.
  std::vector<Orphan> orphans = claim_orphans(recovery_->folder());
  const bool welcome = program_file.isEmpty();
  if (welcome)
    show_welcome(orphans.empty());
  else
    files_->load_ikv(program_file);
  project_frame_->refresh_project();
  // Asked over the shown window; the welcome program runs only if nothing
  // came back.
  if (!orphans.empty())
    QTimer::singleShot(0, this, [this, orphans = std::move(orphans), welcome] {
      // The offer stands first in the condition, so it is made even when a program file was named;
      // welcome decides only whether the sample runs afterwards.
      if (!offer_orphans(orphans, *files_, *recovery_) && welcome) run_host_->run_code();
    });
}

// The run host goes first, so no queued call of a worker reaches a widget
// that is already gone.
KIVEditor::~KIVEditor() {
  // After a normal run() this is the second call of finish, so finish has to bear being repeated.
  // It is needed here for an editor destroyed without run().
  recovery_->finish();
  delete run_host_;
  delete root_;
}

int KIVEditor::run() {
  root_->show();
  const int rc = QApplication::exec();
  recovery_->finish();
  return rc;
}

void KIVEditor::setup_ui() {
  toolbar_ = new Toolbar(root_);
  QWidget* main_area = build_main_area();
  status_bar_ = ui::plain_label(QString(), Qt::white, ui::color::status_bg, ui::ui_font(9), root_);
  // Writes the first status text, so the label must exist by now. The count stays 0 until the
  // editor reports a change.
  set_line_count(0);

  auto* layout = new QVBoxLayout(root_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // The window may be resized freely, smaller than its contents too.
  layout->setSizeConstraint(QLayout::SetNoConstraint);
  layout->addWidget(toolbar_);
  layout->addWidget(main_area, 1);
  layout->addWidget(status_bar_);

  // The run host and the file actions take the output panel, and the run host the stage too, so
  // build_main_area has to come first.
  run_host_ = new stage::RunHost(program_source(*doc_), output_, right_frame_, root_, application_folder(), this);
  files_ = new FileActions(doc_, output_, root_, this);
  quick_ = new QuickRun(root_, this, this);
  recovery_ = new RecoveryKeeper(doc_, recovery_folder(), this);
  // Last, because it connects the widgets and all the helpers made above.
  install_bindings();
}

QWidget* KIVEditor::build_main_area() {
  auto* area = new QWidget(root_);
  ui::fill_background(area, ui::color::window);
  project_frame_ = new ProjectPanel(application_folder(), doc_, area);
  left_frame_ = build_left_frame();
  left_frame_->setParent(area);
  right_frame_ = new stage::StageView(area);
  auto* columns = new ColumnLayout(area);
  // The order is fixed: ColumnLayout treats item 0 as the project panel, 1 as the editor and 2 as
  // the stage, and shares the width by these places.
  columns->addWidget(project_frame_);
  columns->addWidget(left_frame_);
  columns->addWidget(right_frame_);
  return area;
}

QWidget* KIVEditor::build_left_frame() {
  auto* frame = new QFrame;
  ui::fill_background(frame, ui::color::window);
  code_editor_ = new CodeEditor(doc_, frame);
  output_ = new OutputPanel(frame);
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(section_label(QStringLiteral("   代码编辑器"), frame));
  // Only the code editor stretches, so extra height goes to it and not to the output.
  layout->addWidget(code_editor_, 1);
  layout->addWidget(section_label(QStringLiteral("  📋 输出"), frame));
  layout->addWidget(output_);
  return frame;
}

void KIVEditor::install_bindings() {
  connect(toolbar_, &Toolbar::changelogRequested, this, &KIVEditor::show_changelog);
  connect(toolbar_, &Toolbar::openRequested, files_, &FileActions::open_file);
  connect(toolbar_, &Toolbar::saveRequested, files_, &FileActions::save_file);
  connect(toolbar_, &Toolbar::runRequested, run_host_, &stage::RunHost::run_code);
  connect(toolbar_, &Toolbar::quickRunRequested, quick_, &QuickRun::quick_run);
  connect(code_editor_, &CodeEditor::runRequested, run_host_, &stage::RunHost::run_code);
  connect(run_host_, &stage::RunHost::runStarted, code_editor_->completion(), &Completion::close_suggest);
  connect(&run_host_->key_capture(), &stage::KeyCapture::installedChanged, this, &KIVEditor::show_key_capture);
  connect(toolbar_, &Toolbar::stopRequested, run_host_, &stage::RunHost::stop);
  connect(run_host_, &stage::RunHost::busyChanged, toolbar_, &Toolbar::set_stop_enabled);
  connect(code_editor_, &CodeEditor::lineCountChanged, this, &KIVEditor::set_line_count);
  // Naming the editor as context ends this connection when the editor is destroyed, so the lambda
  // cannot run on a deleted widget.
  connect(doc_, &ProgramDocument::textReplaced, code_editor_, [this] {
    code_editor_->update_line_numbers();
    code_editor_->highlight_code();
  });
  // File name and modified mark are shown together, so both signals lead to one slot that reads
  // both from the document.
  connect(doc_, &ProgramDocument::currentFileChanged, this, &KIVEditor::show_file_state);
  connect(doc_, &ProgramDocument::modifiedChanged, this, &KIVEditor::show_file_state);
  connect(files_, &FileActions::changesDiscarded, recovery_, &RecoveryKeeper::drop);
  connect(recovery_, &RecoveryKeeper::writeFailed, output_, [this](const QString& reason) {
    output_->log(QStringLiteral("⚠️ 无法写入恢复文件，程序意外关闭时未保存的修改可能丢失: ") + reason,
                 ui::OutputStyle::Info);
  });
  connect(project_frame_, &ProjectPanel::fileActivated, files_, &FileActions::load_ikv);
  connect(project_frame_, &ProjectPanel::logged, output_,
          [this](const QString& line) { output_->log(line, ui::OutputStyle::Info); });
  connect(doc_, &ProgramDocument::currentFileChanged, run_host_, &stage::RunHost::program_file_changed);
  install_key_bindings(*this);
}

void KIVEditor::show_file_state() { toolbar_->show_file(doc_->display_name(), doc_->modified()); }

void KIVEditor::set_line_count(int lines) {
  line_count_ = lines;
  show_status();
}

// Locks typing in the editor while a running program takes the keys, and keeps the state for
// show_status.
void KIVEditor::show_key_capture(bool on) {
  code_editor_->set_typing_locked(on);
  key_capture_on_ = on;
  show_status();
}

// Builds the whole line from the two stored values, so a change of one does not lose the other:
// with 12 lines and capture on, it holds "行数: 12" followed by the keyboard notice.
void KIVEditor::show_status() {
  QString text = QStringLiteral("KIV v%1  |  行数: %2").arg(VERSION).arg(line_count_);
  if (key_capture_on_) text += QStringLiteral("  |  🎮 键盘正在被程序使用");
  status_bar_->setText(text);
}

void KIVEditor::show_welcome(bool autorun) {
  doc_->replace_text(DEFAULT_CODE);
  // Has to follow the replacement, so that the sample does not count as the user's unsaved work.
  doc_->mark_saved();
  if (autorun) run_host_->run_code();
}

// The ide:: prefix reaches the free function; the bare name would find this member, which takes no
// argument.
void KIVEditor::show_changelog() { ide::show_changelog(root_); }

// Closing the main window ends the application, even while popups of a
// program are still open, unless the user keeps unsaved changes open.
bool KIVEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == root_ && event->type() == QEvent::Close) {
    if (!files_->may_discard()) {
      // Ignoring the event tells Qt to keep the window open, and returning true keeps the event
      // from the window itself.
      event->ignore();
      return true;
    }
    // Ends the event loop in run(), which then finishes the recovery keeper. The close event still
    // goes on to the window.
    QCoreApplication::quit();
  }
  return QObject::eventFilter(watched, event);
}

// With the other two columns hidden, ColumnLayout gives the stage the full width. The shares the
// user chose are not touched, so restore_layout brings the former widths back.
void KIVEditor::show_stage_only() {
  for (QWidget* w : {static_cast<QWidget*>(toolbar_), static_cast<QWidget*>(project_frame_), left_frame_,
                     static_cast<QWidget*>(status_bar_), static_cast<QWidget*>(right_frame_)})
    w->hide();
  right_frame_->show();
}

void KIVEditor::restore_layout() {
  right_frame_->hide();
  for (QWidget* w : {static_cast<QWidget*>(toolbar_), static_cast<QWidget*>(project_frame_), left_frame_,
                     static_cast<QWidget*>(right_frame_), static_cast<QWidget*>(status_bar_)})
    w->show();
}

void KIVEditor::run_code() { run_host_->run_code(); }

}  // namespace kiv::ide
