#include "ide/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include "core/libs/app_folder.h"
#include "core/model/records.h"
#include "ide/click_action.h"
#include "ide/completion/completion.h"
#include "ide/editor/code_editor.h"
#include "ide/editor/line_marks.h"
#include "ide/editor/paused_line.h"
#include "ide/editor/zoom.h"
#include "ide/examples/example_gallery.h"
#include "ide/files/file_actions.h"
#include "ide/files/program_document.h"
#include "ide/find/find_bar.h"
#include "ide/help/changelog.h"
#include "ide/help/reference_window.h"
#include "ide/key_bindings.h"
#include "ide/layout/column_layout.h"
#include "ide/layout/first_window.h"
#include "ide/lessons/course_panel.h"
#include "ide/lessons/course_width.h"
#include "ide/output/output_line_links.h"
#include "ide/output/output_panel.h"
#include "ide/project/project_panel.h"
#include "ide/project/user_folder.h"
#include "ide/recovery/recovery_keeper.h"
#include "ide/recovery/recovery_offer.h"
#include "ide/run/variables_view.h"
#include "ide/settings/ide_settings.h"
#include "ide/settings/recent_files.h"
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

QTabWidget* bar_tabs(QWidget* parent) {
  auto* tabs = new QTabWidget(parent);
  tabs->setDocumentMode(true);
  tabs->setFont(ui::ui_font(9));
  tabs->setStyleSheet(QStringLiteral("QTabBar::tab { background: %1; color: %2; padding: 2px 10px; border: none; }"
                                     "QTabBar::tab:selected { color: white; border-bottom: 2px solid #569cd6; }"
                                     "QTabWidget::pane { border: none; margin: 0; padding: 0; }")
                          .arg(ui::color::bar.name(), ui::color::dim.name()));
  tabs->tabBar()->setDrawBase(false);
  ui::fill_background(tabs, ui::color::bar);
  return tabs;
}

}  // namespace

QString application_folder() { return QDir(QString::fromStdString(kiv::application_folder())).absolutePath(); }

MainWindow::MainWindow(const QString& program_file, const QString& settings_path)
    : root_(new QWidget),
      settings_(std::make_unique<IdeSettings>(settings_path.isEmpty() ? user_settings_path() : settings_path)) {
  root_->setWindowTitle(QStringLiteral("KIV 编辑器 v%1 — Miravel").arg(VERSION));
  place_first_window(root_);
  ui::fill_background(root_, ui::color::window);
  root_->installEventFilter(this);

  doc_ = new ProgramDocument(this);
  setup_ui();
  code_editor_->update_line_numbers();
  // A child types at once: the keys start in the editor, not in a panel beside it.
  code_editor_->editor()->setFocus();
  restore_settings();
  std::vector<Orphan> orphans = claim_orphans(recovery_->folder());
  const bool welcome = program_file.isEmpty();
  // A file that needs a question or a box first is opened once the window
  // is shown, so the box has a window to stand over.
  const bool file_later = !welcome && !files_->load_ikv_without_asking(program_file);
  if (welcome) show_welcome(orphans.empty());
  project_frame_->set_project_root(start_folder(program_file));
  // Asked over the shown window; the welcome program runs only if nothing
  // came back.
  if (!orphans.empty() || file_later)
    QTimer::singleShot(0, this, [this, orphans = std::move(orphans), welcome, file_later, program_file] {
      if (file_later) files_->load_ikv(program_file);
      if (!orphans.empty() && !offer_orphans(orphans, *files_, *recovery_) && welcome) run_host_->run_code();
    });
}

// The run host goes first, so no queued call of a worker reaches a widget
// that is already gone.
MainWindow::~MainWindow() {
  recovery_->finish();
  delete run_host_;
  delete root_;
}

int MainWindow::run() {
  root_->show();
  const int rc = QApplication::exec();
  recovery_->finish();
  return rc;
}

void MainWindow::setup_ui() {
  toolbar_ = new Toolbar([this](const Command& c) { c.run(*this); }, root_);
  QWidget* main_area = build_main_area();
  status_bar_ = ui::plain_label(QString(), Qt::white, ui::color::status_bg, ui::ui_font(9), root_);
  // Beside the line count, inside the same bar, so the bar's own text stays
  // what it always was.
  problems_label_ = ui::plain_label(QString(), Qt::white, ui::color::status_bg, ui::ui_font(9), status_bar_);
  auto* status_row = new QHBoxLayout(status_bar_);
  status_row->setContentsMargins(0, 0, 8, 0);
  status_row->addStretch(1);
  status_row->addWidget(problems_label_);
  set_line_count(0);
  set_problem_count(0);

  auto* layout = new QVBoxLayout(root_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // The window may be resized freely, smaller than its contents too.
  layout->setSizeConstraint(QLayout::SetNoConstraint);
  layout->addWidget(toolbar_);
  layout->addWidget(main_area, 1);
  layout->addWidget(status_bar_);

  run_host_ = new stage::RunHost(program_source(*doc_), output_, right_frame_, root_, application_folder(), this);
  files_ = new FileActions(doc_, output_, root_, this);
  quick_ = new QuickRun(root_, this, this);
  console_strip_ = new ConsoleStrip(output_, right_frame_);
  recovery_ = new RecoveryKeeper(doc_, recovery_folder(), this);
  install_bindings();
  // The window opens ready for typing into the program, not into the panel
  // that happens to come first.
  code_editor_->editor()->setFocus(Qt::OtherFocusReason);
}

QWidget* MainWindow::build_main_area() {
  auto* area = new QWidget(root_);
  ui::fill_background(area, ui::color::window);
  side_tabs_ = bar_tabs(area);
  project_frame_ = new ProjectPanel(application_folder(), doc_, side_tabs_);
  course_ =
      new CoursePanel(user_course_folders(application_folder()), doc_, side_tabs_, CoursePanel::Loading::WHEN_SHOWN);
  side_tabs_->addTab(project_frame_, QStringLiteral("📁 项目"));
  side_tabs_->addTab(course_, QStringLiteral("📚 课程"));
  left_frame_ = build_left_frame();
  left_frame_->setParent(area);
  right_frame_ = new stage::StageView(area);
  columns_ = new ColumnLayout(area);
  columns_->addWidget(side_tabs_);
  columns_->addWidget(left_frame_);
  columns_->addWidget(right_frame_);
  return area;
}

QWidget* MainWindow::build_left_frame() {
  auto* frame = new QFrame;
  ui::fill_background(frame, ui::color::window);
  code_editor_ = new CodeEditor(doc_, frame);
  find_bar_ = new FindBar(code_editor_->editor(), frame);
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(section_label(QStringLiteral("   代码编辑器"), frame));
  layout->addWidget(find_bar_);
  layout->addWidget(code_editor_, 1);
  layout->addWidget(build_bottom_tabs(frame));
  zoom_ = new Zoom(code_editor_, output_, this);
  return frame;
}

// The output panel's fixed height sets the tabs' height; the editor keeps
// the rest of the column.
QWidget* MainWindow::build_bottom_tabs(QWidget* parent) {
  bottom_tabs_ = bar_tabs(parent);
  bottom_tabs_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  output_ = new OutputPanel(bottom_tabs_);
  variables_ = new VariablesView(bottom_tabs_);
  bottom_tabs_->addTab(output_, QStringLiteral("📋 输出"));
  bottom_tabs_->addTab(variables_, QStringLiteral("📦 变量"));
  return bottom_tabs_;
}

void MainWindow::install_bindings() {
  keys_ = new KeyBindings(
      root_, code_editor_->editor(), [this](const Command& c) { c.run(*this); }, this);
  files_->set_dialog_folder([this] { return project_frame_->project_root(); });
  // A teacher going through the class never sees one child's result under
  // another child's program.
  connect(files_, &FileActions::programReplaced, run_host_, &stage::RunHost::forget_program);
  connect(run_host_, &stage::RunHost::runStarted, code_editor_->completion(), &Completion::close_suggest);
  connect(&run_host_->key_capture(), &stage::KeyCapture::installedChanged, this, &MainWindow::show_key_capture);
  connect(run_host_, &stage::RunHost::busyChanged, this, [this](bool busy) {
    command_state_.busy = busy;
    show_command_state();
  });
  connect(code_editor_, &CodeEditor::lineCountChanged, this, &MainWindow::set_line_count);
  connect(doc_, &ProgramDocument::textReplaced, code_editor_, [this] {
    code_editor_->update_line_numbers();
    code_editor_->start_check();
  });
  connect(doc_, &ProgramDocument::currentFileChanged, this, &MainWindow::show_file_state);
  connect(doc_, &ProgramDocument::modifiedChanged, this, &MainWindow::show_file_state);
  connect(files_, &FileActions::changesDiscarded, recovery_, &RecoveryKeeper::drop);
  connect(recovery_, &RecoveryKeeper::writeFailed, output_, [this](const QString& reason) {
    output_->log(
        QStringLiteral("⚠️ 无法写入恢复文件，程序意外关闭时未保存的修改可能丢失: ") +
            reason,
        ui::OutputStyle::Info);
  });
  connect(project_frame_, &ProjectPanel::fileActivated, files_, &FileActions::load_ikv);
  connect(course_, &CoursePanel::programRequested, files_, &FileActions::load_ikv);
  widen_for_course(side_tabs_, course_, columns_);
  connect(course_, &CoursePanel::logged, output_,
          [this](const QString& line) { output_->log(line, ui::OutputStyle::Error); });
  connect(project_frame_, &ProjectPanel::logged, output_,
          [this](const QString& line) { output_->log(line, ui::OutputStyle::Info); });
  connect(doc_, &ProgramDocument::currentFileChanged, run_host_, &stage::RunHost::program_file_changed);
  connect_located_errors();
  connect(doc_, &ProgramDocument::currentFileChanged, this, &MainWindow::remember_recent_file);
  connect(toolbar_, &Toolbar::recentFileChosen, this, &MainWindow::open_recent_file);
  connect_debugging();
}

void MainWindow::show_command_state() {
  toolbar_->show_state(command_state_);
  keys_->show_state(command_state_);
}

// Diagnostics lead to their lines: the editor marks the line of a runtime
// failure until the next run, and a click on a "[第 N 行]" line of the
// output goes there.
void MainWindow::connect_located_errors() {
  connect(code_editor_, &CodeEditor::problemCountChanged, this, &MainWindow::set_problem_count);
  connect(code_editor_, &CodeEditor::warningCountChanged, this, &MainWindow::set_warning_count);
  on_click(problems_label_, [this] { code_editor_->go_to_next_problem(); });
  LineMarks* marks = code_editor_->marks();
  connect(run_host_, &stage::RunHost::runStarted, marks, &LineMarks::clear_run_failures);
  connect(run_host_, &stage::RunHost::runtimeFailure, marks, &LineMarks::add_run_failure);
  auto* links = new OutputLineLinks(output_, this);
  connect(links, &OutputLineLinks::lineActivated, code_editor_, &CodeEditor::go_to_line);
}

// Debug runs show where they stand: the toolbar's step and continue, the
// paused line in the editor and the variables in their tab.
void MainWindow::connect_debugging() {
  PausedLine* paused_line = code_editor_->paused_line();
  connect(run_host_, &stage::RunHost::debugStateChanged, this, [this, paused_line] {
    command_state_.debugging = run_host_->debugging();
    command_state_.paused = run_host_->paused();
    show_command_state();
    if (!run_host_->paused()) paused_line->clear();
  });
  connect(run_host_, &stage::RunHost::pausedAt, paused_line, &PausedLine::show_line);
  connect(run_host_, &stage::RunHost::runStarted, variables_, &VariablesView::forget);
  connect(run_host_, &stage::RunHost::variablesShown, variables_, &VariablesView::show_variables);
  connect(output_, &OutputPanel::printed, this, [this] { bottom_tabs_->setCurrentWidget(output_); });
  LineMarks* marks = code_editor_->marks();
  connect(marks, &LineMarks::breakpointsChanged, run_host_,
          [this, marks] { run_host_->set_breakpoints(marks->breakpoint_lines()); });
  // Another program's lines are not these.
  connect(doc_, &ProgramDocument::textReplaced, marks, &LineMarks::clear_breakpoints);
}

void MainWindow::set_problem_count(int problems) {
  problems_ = problems;
  show_problem_counts();
}

void MainWindow::set_warning_count(int warnings) {
  warnings_ = warnings;
  show_problem_counts();
}

void MainWindow::show_problem_counts() {
  QStringList parts;
  if (problems_ > 0) parts.append(QStringLiteral("⚠ %1 个问题").arg(problems_));
  if (warnings_ > 0) parts.append(QStringLiteral("△ %1 个警告").arg(warnings_));
  problems_label_->setText(parts.join(QStringLiteral("  ")));
  problems_label_->setAccessibleName(problems_label_->text());
  problems_label_->setVisible(!parts.isEmpty());
}

void MainWindow::show_reference() {
  if (!reference_) {
    reference_ = new ReferenceWindow(root_);
    connect(reference_, &ReferenceWindow::exampleChosen, files_, [this](const QString& program) {
      // The window steps aside so the example is seen in the editor.
      reference_->close();
      files_->new_program_holding(program);
      root_->activateWindow();
    });
  }
  reference_->present();
}

void MainWindow::restore_settings() {
  const QByteArray geometry = settings_->window_geometry();
  if (!geometry.isEmpty()) root_->restoreGeometry(geometry);
  if (std::optional<int> points = settings_->zoom()) zoom_->set_editor_points(*points);
  if (std::optional<ColumnWidths> widths = settings_->column_widths())
    columns_->set_sizing(ColumnSizing::from_widths(*widths));
  toolbar_->set_recent_files(settings_->recent_files());
}

// Column widths are kept only once the user dragged a border, so the
// columns otherwise go on sharing the width by the built-in rule. They
// are the widths of the full layout, also when quick-run mode hides two of
// the columns.
void MainWindow::save_settings() {
  // The course only borrows a wider column while it is read: the project
  // tab's own width is the one to keep.
  side_tabs_->setCurrentWidget(project_frame_);
  settings_->set_window_geometry(root_->saveGeometry());
  settings_->set_zoom(zoom_->editor_points());
  settings_->set_project_folder(project_frame_->project_root());
  if (columns_->sizing().is_default())
    settings_->forget_column_widths();
  else
    settings_->set_column_widths(share_widths(columns_->area_width(), true, true, true, columns_->sizing()));
  settings_->sync();
}

// A program opened from a file manager shows its own folder. Otherwise the
// folder shown last comes back, unless it is gone or is the application's
// folder (which earlier versions showed): then the learner's own folder.
QString MainWindow::start_folder(const QString& program_file) const {
  if (!program_file.isEmpty()) return QFileInfo(program_file).absolutePath();
  const std::optional<QString> folder = settings_->project_folder();
  if (folder && QFileInfo(*folder).isDir() && QDir(*folder) != QDir(application_folder())) return *folder;
  return prepare_user_folder(QDir(application_folder()).filePath(QStringLiteral("examples")));
}

void MainWindow::remember_recent_file() {
  if (!doc_->current_file()) return;
  const QStringList recent = with_recent_file(settings_->recent_files(), *doc_->current_file());
  settings_->set_recent_files(recent);
  settings_->sync();
  toolbar_->set_recent_files(recent);
}

// A file that is gone leaves the list (loading it reports that it is gone).
void MainWindow::open_recent_file(const QString& path) {
  if (!QFileInfo::exists(path)) {
    QStringList recent = settings_->recent_files();
    recent.removeAll(path);
    settings_->set_recent_files(recent);
    toolbar_->set_recent_files(recent);
  }
  files_->load_ikv(path);
}

void MainWindow::show_file_state() { toolbar_->show_file(doc_->display_name(), doc_->modified()); }

void MainWindow::set_line_count(int lines) {
  line_count_ = lines;
  show_status();
}

void MainWindow::show_key_capture(bool on) {
  code_editor_->set_typing_locked(on);
  key_capture_on_ = on;
  show_status();
}

void MainWindow::show_status() {
  QString text = QStringLiteral("KIV v%1  |  行数: %2").arg(VERSION).arg(line_count_);
  if (key_capture_on_) text += QStringLiteral("  |  🎮 键盘正在被程序使用");
  status_bar_->setText(text);
}

void MainWindow::show_welcome(bool autorun) {
  doc_->replace_text(DEFAULT_CODE);
  doc_->mark_saved();
  if (autorun) run_host_->run_code();
}

void MainWindow::show_changelog() { ide::show_changelog(root_); }

void MainWindow::show_examples() {
  ExampleGallery gallery(QDir(application_folder()).filePath(QStringLiteral("examples")), root_);
  // The example's text as a new, unnamed program: saving it asks where.
  if (gallery.exec() == QDialog::Accepted && gallery.chosen()) files_->new_program_holding(gallery.chosen()->source);
}

// Closing the main window ends the application, even while popups or the
// input dialog of a program are still open, unless the user keeps unsaved
// changes open. quit() would first try to close every other window and give
// up when one stays open; a program asking for input in a loop opens its
// next dialog as soon as the last one closes, so the event loop is ended
// directly instead. Outside the event loop (the window closed by code
// before run()) there is nothing to end, and exit() would make every later
// dialog return at once.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == root_ && event->type() == QEvent::Close) {
    if (!files_->may_discard()) {
      event->ignore();
      return true;
    }
    save_settings();
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
  }
  return QObject::eventFilter(watched, event);
}

void MainWindow::show_stage_only() {
  for (QWidget* w : {static_cast<QWidget*>(toolbar_), static_cast<QWidget*>(side_tabs_), left_frame_,
                     static_cast<QWidget*>(status_bar_), static_cast<QWidget*>(right_frame_)})
    w->hide();
  right_frame_->show();
  console_strip_->set_active(true);
  command_state_.quick_run = true;
  show_command_state();
}

void MainWindow::restore_layout() {
  command_state_.quick_run = false;
  show_command_state();
  console_strip_->set_active(false);
  right_frame_->hide();
  for (QWidget* w : {static_cast<QWidget*>(toolbar_), static_cast<QWidget*>(side_tabs_), left_frame_,
                     static_cast<QWidget*>(right_frame_), static_cast<QWidget*>(status_bar_)})
    w->show();
}

void MainWindow::run_code() { run_host_->run_code(); }

}  // namespace kiv::ide
