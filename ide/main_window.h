// MainWindow: the IDE's main window and the one application object. It
// owns the window's widgets and composes one component per concern: the
// program document, the toolbar, the project panel, the code editor, the
// output panel, the stage, the run host, file handling and quick-run mode. The components talk through their
// own methods and signals; this class only builds the window, wires the
// bindings and runs the start-up sequence.
//
// Start-up offers back the programs that IDEs which are gone left unsaved
// (after the constructor, once the event loop runs); closing the window
// asks first whether to save unsaved changes.
#pragma once

#include <memory>

#include <QObject>
#include <QString>

#include "ide/commands.h"
#include "ide/output/console_strip.h"
#include "ide/run/quick_run.h"

class QLabel;
class QTabWidget;
class QWidget;

namespace kiv::stage {
class RunHost;
class StageView;
}  // namespace kiv::stage

namespace kiv::ide {

class CodeEditor;
class ColumnLayout;
class CoursePanel;
class IdeSettings;
class FileActions;
class KeyBindings;
class FindBar;
class OutputPanel;
class ProgramDocument;
class ProjectPanel;
class RecoveryKeeper;
class ReferenceWindow;
class Toolbar;
class Zoom;
class VariablesView;

// The folder of the application's own files (plug-ins, examples).
QString application_folder();

class MainWindow : public QObject, private QuickRunLayout {
  Q_OBJECT
 public:
  // With a program file (opened from a file manager), start-up loads it in
  // place of the welcome program, and nothing runs until the user runs it.
  // The welcome program runs only once no recovered program was restored.
  // The window comes back as it was left (the settings file at
  // `settings_path`, the user's own by default).
  explicit MainWindow(const QString& program_file = QString(), const QString& settings_path = QString());
  ~MainWindow() override;

  // Shows the window and runs the event loop until the window is closed,
  // then removes this IDE's recovery file.
  int run();

  QWidget* root() const { return root_; }
  ProgramDocument* document() const { return doc_; }
  Toolbar* toolbar() const { return toolbar_; }
  ProjectPanel* project_panel() const { return project_frame_; }
  // The first column's tabs: the project panel and "📚 课程".
  QTabWidget* side_tabs() const { return side_tabs_; }
  CoursePanel* course() const { return course_; }
  QWidget* left_frame() const { return left_frame_; }
  CodeEditor* code_editor() const { return code_editor_; }
  FindBar* find_bar() const { return find_bar_; }
  Zoom* zoom() const { return zoom_; }
  OutputPanel* output() const { return output_; }
  // The output panel's place: the tabs "📋 输出" and "📦 变量".
  QTabWidget* bottom_tabs() const { return bottom_tabs_; }
  VariablesView* variables() const { return variables_; }
  stage::StageView* stage() const { return right_frame_; }
  QLabel* status_bar() const { return status_bar_; }
  // "⚠ {N} 个问题" at the status bar's right end, hidden without problems.
  QLabel* problems_label() const { return problems_label_; }
  // Null until first opened.
  ReferenceWindow* reference() const { return reference_; }
  stage::RunHost* run_host() const { return run_host_; }
  FileActions* files() const { return files_; }
  QuickRun* quick() const { return quick_; }
  ConsoleStrip* console_strip() const { return console_strip_; }
  RecoveryKeeper* recovery() const { return recovery_; }
  ColumnLayout* columns() const { return columns_; }
  IdeSettings* settings() const { return settings_.get(); }

 public slots:
  // Puts the welcome program into the editor and, by default, runs it.
  void show_welcome(bool autorun = true);
  void show_changelog();
  // The examples gallery; the example chosen comes into the editor as a copy.
  void show_examples();
  // The statement reference window (F1).
  void show_reference();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void setup_ui();
  QWidget* build_main_area();
  QWidget* build_left_frame();
  QWidget* build_bottom_tabs(QWidget* parent);
  void install_bindings();
  // The toolbar's buttons and the keys follow what the window is doing.
  void show_command_state();
  void set_line_count(int lines);
  void set_problem_count(int problems);
  void set_warning_count(int warnings);
  void show_problem_counts();
  void connect_located_errors();
  // A running program took the keys (or gave them back).
  void show_key_capture(bool on);
  void show_status();
  void connect_debugging();
  void show_file_state();
  void restore_settings();
  void save_settings();
  QString start_folder(const QString& program_file) const;
  void remember_recent_file();
  void open_recent_file(const QString& path);

  void show_stage_only() override;
  void restore_layout() override;
  void run_code() override;

  QWidget* root_;
  ProgramDocument* doc_ = nullptr;
  Toolbar* toolbar_ = nullptr;
  ProjectPanel* project_frame_ = nullptr;
  QTabWidget* side_tabs_ = nullptr;
  CoursePanel* course_ = nullptr;
  QWidget* left_frame_ = nullptr;
  CodeEditor* code_editor_ = nullptr;
  FindBar* find_bar_ = nullptr;
  Zoom* zoom_ = nullptr;
  OutputPanel* output_ = nullptr;
  QTabWidget* bottom_tabs_ = nullptr;
  VariablesView* variables_ = nullptr;
  stage::StageView* right_frame_ = nullptr;
  QLabel* status_bar_ = nullptr;
  QLabel* problems_label_ = nullptr;
  int problems_ = 0, warnings_ = 0;
  ReferenceWindow* reference_ = nullptr;
  stage::RunHost* run_host_ = nullptr;
  FileActions* files_ = nullptr;
  QuickRun* quick_ = nullptr;
  ConsoleStrip* console_strip_ = nullptr;
  RecoveryKeeper* recovery_ = nullptr;
  ColumnLayout* columns_ = nullptr;
  KeyBindings* keys_ = nullptr;
  CommandState command_state_;
  std::unique_ptr<IdeSettings> settings_;
  int line_count_ = 0;
  bool key_capture_on_ = false;
};

}  // namespace kiv::ide
