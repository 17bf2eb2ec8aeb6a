#include "ide/run/quick_run.h"

#include <QPushButton>
#include <QShortcut>
#include <QTimer>

#include "ui/theme.h"

namespace kiv::ide {

QuickRun::QuickRun(QWidget* root, QuickRunLayout* layout, QObject* parent)
    : QObject(parent), root_(root), layout_(layout) {}

void QuickRun::quick_run() {
  if (fullscreen_) return;
  fullscreen_ = true;
  layout_->show_stage_only();

  QPushButton* exit = ui::flat_button(QStringLiteral("✖ 退出 (Esc)"), ui::EXIT_BUTTON, ui::ui_font(9, true), root_);
  exit->adjustSize();
  exit->move(10, 10);
  exit->raise();
  exit->show();
  connect(exit, &QPushButton::clicked, this, &QuickRun::quick_exit);
  fs_exit_ = exit;

  esc_ = new QShortcut(QKeySequence(Qt::Key_Escape), root_);
  esc_->setContext(Qt::WindowShortcut);
  connect(esc_, &QShortcut::activated, this, &QuickRun::quick_exit);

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
  if (esc_) {
    esc_->setEnabled(false);
    esc_->deleteLater();
  }
  esc_ = nullptr;
  layout_->restore_layout();
}

}  // namespace kiv::ide
