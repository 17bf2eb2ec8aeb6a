/*
 * Keeps one point size for the editor, gutter and output panel, changed by Ctrl+wheel through an
 * event filter or by the slots. Each change goes through set_editor_points(), which clamps it,
 * resizes all three and emits changed().
 */
#include "ide/editor/zoom.h"

#include <algorithm>

#include <QWheelEvent>

#include "ide/editor/code_editor.h"
#include "ide/output/output_panel.h"
#include "ui/theme.h"

namespace kiv::ide {

namespace {

constexpr int WHEEL_NOTCH = 120;

}  // namespace

Zoom::Zoom(CodeEditor* code, OutputPanel* output, QObject* parent) : QObject(parent), code_(code), output_(output) {
  // Installed after the editor's own filters, so this one sees Ctrl+wheel first.
  for (QObject* target : {static_cast<QObject*>(code->editor()->viewport()),
                          static_cast<QObject*>(code->line_numbers()), static_cast<QObject*>(output->viewport())})
    target->installEventFilter(this);
}

// An editor size of 11 gives 10; at 8 the difference would give 7, so the minimum of 8 holds.
int Zoom::output_points() const { return std::max(points_ - (EDITOR_POINTS - OUTPUT_POINTS), MIN_POINTS); }

void Zoom::set_editor_points(int points) {
  points = std::clamp(points, MIN_POINTS, MAX_POINTS);
  // At a limit, further zooming stops here and emits nothing.
  if (points == points_) return;
  points_ = points;
  code_->editor()->set_font_points(points_);
  code_->line_numbers()->set_font_points(points_);
  output_->setFont(ui::ui_font(output_points()));
  code_->update_line_numbers();
  emit changed(points_);
}

bool Zoom::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel) {
    auto* wheel = static_cast<QWheelEvent*>(event);
    if (wheel->modifiers() & Qt::ControlModifier) {
      on_ctrl_wheel(*wheel);
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

void Zoom::on_ctrl_wheel(const QWheelEvent& e) {
  // Three turns of 50 add up to 150: one notch, with 30 kept for later. Division rounds towards
  // zero, so a backward rest is kept too.
  wheel_rest_ += e.angleDelta().y();
  const int notches = wheel_rest_ / WHEEL_NOTCH;
  wheel_rest_ -= notches * WHEEL_NOTCH;
  if (notches) set_editor_points(points_ + notches);
}

}  // namespace kiv::ide
