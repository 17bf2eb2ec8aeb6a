// Quick-run mode: the stage column fills the whole window and the program
// runs at once; the exit button and Esc (the "quick_exit" command's key,
// commands.h) bring the normal layout back. The window keeps its size and
// frame; only its contents change.
#pragma once

#include <QObject>
#include <QPointer>
#include <QPushButton>

class QWidget;

namespace kiv::ide {

// What the mode asks of the main window.
class QuickRunLayout {
 public:
  virtual ~QuickRunLayout() = default;
  // Hides every part of the window but the stage column.
  virtual void show_stage_only() = 0;
  // Brings back the start-up layout.
  virtual void restore_layout() = 0;
  virtual void run_code() = 0;
};

class QuickRun : public QObject {
  Q_OBJECT
 public:
  static constexpr int RUN_DELAY_MS = 100;

  QuickRun(QWidget* root, QuickRunLayout* layout, QObject* parent = nullptr);

  bool fullscreen() const { return fullscreen_; }
  QPushButton* exit_button() const { return fs_exit_; }

 public slots:
  void quick_run();
  void quick_exit();

 private:
  QWidget* root_;
  QuickRunLayout* layout_;
  bool fullscreen_ = false;
  QPointer<QPushButton> fs_exit_;
};

}  // namespace kiv::ide
