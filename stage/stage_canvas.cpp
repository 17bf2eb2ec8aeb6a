/*
 * Works out where the program's world lies in the widget and paints its background and frame.
 * Geometry is computed afresh from the widget's current size at each call, so a resize leaves
 * nothing stale.
 */
#include "stage/stage_canvas.h"

#include <algorithm>

#include <QPainter>

#include "ui/theme.h"

namespace kiv::stage {

// Qt erases nothing beforehand with this attribute, so paintEvent must fill the whole widget
// itself.
StageCanvas::StageCanvas(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

double StageCanvas::scale() const { return std::min(width() / WORLD_WIDTH, height() / WORLD_HEIGHT); }

QRectF StageCanvas::world_rect() const {
  const double s = scale();
  const QSizeF size(WORLD_WIDTH * s, WORLD_HEIGHT * s);
  // At 960 x 600 pixels the scale is min(2, 1.667), so the world is 800 x 600 and starts at x =
  // 80.
  return {QPointF((width() - size.width()) / 2.0, 0), size};
}

QPointF StageCanvas::to_pixel(double x, double y) const {
  const QPointF centre = world_rect().center();
  const double s = scale();
  return {centre.x() + x * s, centre.y() - y * s};
}

// The border lies on the world's outermost pixels, so the world keeps its
// full size.
void StageCanvas::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), ui::color::window);
  const QRect world = world_rect().toAlignedRect().intersected(rect());
  p.fillRect(world, ui::color::stage_bg);
  p.setPen(BORDER);
  p.drawRect(world.adjusted(0, 0, -1, -1));
}

}  // namespace kiv::stage
