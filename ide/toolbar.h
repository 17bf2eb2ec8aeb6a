// The toolbar across the top of the main window: the title, the version,
// the open file's name (marked while the text has unsaved changes) and the
// five command buttons, whose tooltips name their keys.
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

 public slots:
  // Shows `name`, followed by " ●" while `modified`.
  void show_file(const QString& name, bool modified);
  // Stop is offered only while something of a run is under way.
  void set_stop_enabled(bool enabled);

 signals:
  void changelogRequested();
  void openRequested();
  void saveRequested();
  void runRequested();
  void stopRequested();
  void quickRunRequested();

 private:
  QLabel* file_label_;
  QPushButton* stop_button_ = nullptr;
};

}  // namespace kiv::ide
