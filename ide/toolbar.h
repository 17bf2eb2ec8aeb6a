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

 public slots:
  // Shows `name`, followed by " ●" while `modified`.
  void show_file(const QString& name, bool modified);

 signals:
  void changelogRequested();
  void openRequested();
  void saveRequested();
  void runRequested();
  void quickRunRequested();

 private:
  QLabel* file_label_;
};

}  // namespace kiv::ide
