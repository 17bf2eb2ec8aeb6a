/*
 * Ties clicks on the stage view to their handler and lets go of running handlers when stopped or
 * destroyed.
 */
#include "stage/stage_interaction.h"

#include "stage/stage_view.h"

namespace kiv::stage {

StageInteraction::StageInteraction(StageState& state, StageView* view, RunOutput* output, QObject* parent)
    : QObject(parent), state_(state), view_(view), output_(output), channel_(std::make_shared<UiChannel>(this)) {
  connect(view_, &StageView::botClicked, this, &StageInteraction::on_bot_click);
}

// Workers still running post into a closed channel.
StageInteraction::~StageInteraction() { channel_->close(); }

void StageInteraction::stop() {
  // Both fields change before the signal, because a listener that asks busy() must already see no
  // touches.
  ++generation_;
  touches_ = 0;
  emit activityChanged();
}

void StageInteraction::log(const std::string& text, ui::OutputStyle style) {
  output_->log(QString::fromStdString(text), style);
}

}  // namespace kiv::stage
