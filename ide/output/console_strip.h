// Quick-run mode hides the output panel: the console strip shows its
// newest lines over the lower part of the stage instead, in their colours
// on a dark band, so a program that only prints still shows something full
// screen. Clicks pass through it to the stage's buttons underneath.
#pragma once

#include <QLabel>

class QPlainTextEdit;

namespace kiv::ide {

class ConsoleStrip : public QLabel {
  Q_OBJECT
 public:
  static constexpr int LINES = 6;

  // Shows the lines of `source` over `stage`, whose child it is.
  ConsoleStrip(const QPlainTextEdit* source, QWidget* stage);

  // Shows the strip and follows the panel, or hides it.
  void set_active(bool active);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void refresh();
  void place();

  const QPlainTextEdit* source_;
  bool active_ = false;
};

}  // namespace kiv::ide
