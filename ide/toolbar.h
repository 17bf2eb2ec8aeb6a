// The toolbar across the top of the main window: the title, the version,
// the open file's name (marked while the text has unsaved changes) and the
// command buttons, whose tooltips name their keys. The step and continue
// buttons of a debug run show only during one.
#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

namespace kiv::ide {

class Toolbar : public QFrame {
  Q_OBJECT
 public:
  static constexpr int HEIGHT = 36;

  explicit Toolbar(QWidget* parent = nullptr);

  QLabel* file_label() const { return file_label_; }
  QPushButton* stop_button() const { return stop_button_; }
  QPushButton* step_button() const { return step_button_; }
  QPushButton* continue_button() const { return continue_button_; }

 public slots:
  // Shows `name`, followed by " ●" while `modified`.
  void show_file(const QString& name, bool modified);
  // Stop is offered only while something of a run is under way.
  void set_stop_enabled(bool enabled);
  // Step and continue show while `debugging` and apply only while `paused`.
  void show_debug_state(bool debugging, bool paused);

 signals:
  void changelogRequested();
  void openRequested();
  void saveRequested();
  void runRequested();
  void stopRequested();
  void debugRequested();
  void stepRequested();
  void continueRequested();
  void quickRunRequested();

 private:
  QLabel* file_label_;
  QPushButton* stop_button_ = nullptr;
  QPushButton* step_button_ = nullptr;
  QPushButton* continue_button_ = nullptr;
};

}  // namespace kiv::ide
