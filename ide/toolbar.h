// The toolbar across the top of the main window: the title, the version,
// the open file's name and the five command buttons.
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
  void set_file_name(const QString& name);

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
