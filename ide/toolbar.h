// The toolbar across the top of the main window: the title, the version,
// the open file's name (marked while the text has unsaved changes) and the
// command buttons, whose tooltips name their keys. Beside "📂 打开",
// which opens the file dialog, a small arrow offers the recent files. The
// step and continue buttons of a debug run show only during one.
#pragma once

#include <QFrame>

class QHBoxLayout;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;

namespace kiv::ide {

class Toolbar : public QFrame {
  Q_OBJECT
 public:
  static constexpr int HEIGHT = 36;

  explicit Toolbar(QWidget* parent = nullptr);

  QLabel* file_label() const { return file_label_; }
  QPushButton* stop_button() const { return stop_button_; }
  QToolButton* recent_button() const { return recent_button_; }
  QMenu* recent_menu() const { return recent_menu_; }
  QPushButton* step_button() const { return step_button_; }
  QPushButton* continue_button() const { return continue_button_; }

 public slots:
  // Shows `name`, followed by " ●" while `modified`.
  void show_file(const QString& name, bool modified);
  // Stop is offered only while something of a run is under way.
  void set_stop_enabled(bool enabled);
  // The recent files the arrow beside "📂 打开" offers, newest first.
  void set_recent_files(const QStringList& paths);
  // Step and continue show while `debugging` and apply only while `paused`.
  void show_debug_state(bool debugging, bool paused);

 signals:
  void changelogRequested();
  void newRequested();
  void examplesRequested();
  void openRequested();
  void saveRequested();
  void runRequested();
  void stopRequested();
  void debugRequested();
  void stepRequested();
  void continueRequested();
  void quickRunRequested();
  void recentFileChosen(const QString& path);

 private:
  void add_recent_button(QHBoxLayout* row);

  QLabel* file_label_;
  QPushButton* stop_button_ = nullptr;
  QToolButton* recent_button_ = nullptr;
  QMenu* recent_menu_ = nullptr;
  QPushButton* step_button_ = nullptr;
  QPushButton* continue_button_ = nullptr;
};

}  // namespace kiv::ide
