#include "stage/stage_view.h"

#include <QLabel>
#include <QVBoxLayout>

#include "ide/theme.h"

namespace kiv::stage {

StageView::StageView(QWidget* parent) : QFrame(parent) {
  ide::fill_background(this, ide::color::window);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(ide::plain_label(QStringLiteral("  🎯 舞台  (Scratch 坐标 x:-240~240, y:-180~180)"),
                                     ide::color::dim, ide::color::bar, ide::ui_font(9), this));
  canvas_ = new QWidget(this);
  ide::fill_background(canvas_, ide::color::stage_bg);
  layout->addWidget(canvas_, 1);
}

void StageView::clear_stage() {
  qDeleteAll(bot_widgets_);
  bot_widgets_.clear();
}

// Drawing, popups and animation come with the stage's own work; until then
// the canvas stays empty and nothing is recorded as drawn.
void StageView::render_bots(const ButtonListPtr&, const EnvPtr&) { clear_stage(); }
void StageView::show_popups(const PopupList&) {}
void StageView::run_smooth_moves(const MoveList&) {}

}  // namespace kiv::stage
