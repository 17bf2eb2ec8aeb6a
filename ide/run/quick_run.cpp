/*
 * Switches the window between its normal layout and the stage alone, with an exit button made anew
 * on each entry. `fullscreen_` turns a repeated entry or exit into a no-op.
 */
#include "ide/run/quick_run.h"

#include <QPushButton>
#include <QTimer>

#include "ide/commands.h"
#include "ui/theme.h"

namespace kiv::ide {

QuickRun::QuickRun(QWidget* root, QuickRunLayout* layout, QObject* parent)
    : QObject(parent), root_(root), layout_(layout) {}

void QuickRun::quick_run() {
  if (fullscreen_) return;
  fullscreen_ = true;
  layout_->show_stage_only();

  const Command& leave = command("quick_exit");
  QPushButton* exit = ui::flat_button(with_keys(QString::fromUtf8(leave.text), leave), *leave.look.colors,
                                      ui::ui_font(9, leave.look.bold), root_);
  exit->adjustSize();
  // No layout manages the button, so its size, place and stacking above the stage are set by hand.
  exit->move(10, 10);
  exit->raise();
  exit->show();
  connect(exit, &QPushButton::clicked, this, &QuickRun::quick_exit);
  fs_exit_ = exit;

  // Runs from the event loop after this call has returned; `this` as context drops it if the
  // object dies first.
  QTimer::singleShot(RUN_DELAY_MS, this, [this] { layout_->run_code(); });
}

void QuickRun::quick_exit() {
  if (!fullscreen_) return;
  fullscreen_ = false;
  // The button may be the sender of this very call: delete it later.
  if (fs_exit_) {
    fs_exit_->hide();
    fs_exit_->deleteLater();
  }
  fs_exit_ = nullptr;
  layout_->restore_layout();
}

}  // namespace kiv::ide
