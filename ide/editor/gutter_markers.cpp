#include "ide/editor/gutter_markers.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace kiv::ide {

void draw_breakpoint(QPainter& p, QPointF centre, qreal size) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(BREAKPOINT_COLOR);
  p.drawEllipse(centre, size * 0.4, size * 0.4);
  p.restore();
}

// A triangle with an exclamation mark cut out of it, outlined in the
// gutter's dark colour so it stands out over a breakpoint's dot too.
void draw_problem(QPainter& p, QPointF centre, qreal size) {
  const qreal half = size / 2.0;
  const QPolygonF triangle{{centre.x(), centre.y() - half},
                           {centre.x() + half, centre.y() + half * 0.8},
                           {centre.x() - half, centre.y() + half * 0.8}};
  p.save();
  p.setPen(QPen(QColor(0x25, 0x25, 0x26), 1));
  p.setBrush(PROBLEM_COLOR);
  p.drawPolygon(triangle);
  p.setPen(QPen(QColor(0x25, 0x25, 0x26), std::max<qreal>(1.2, size / 8.0), Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(centre.x(), centre.y() - half * 0.4), QPointF(centre.x(), centre.y() + half * 0.2));
  p.drawPoint(QPointF(centre.x(), centre.y() + half * 0.52));
  p.restore();
}

void draw_hint(QPainter& p, QPointF centre, qreal size) {
  const qreal r = size * 0.3;
  const QPolygonF diamond{{centre.x(), centre.y() - r}, {centre.x() + r, centre.y()}, {centre.x(), centre.y() + r},
                          {centre.x() - r, centre.y()}};
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(HINT_COLOR);
  p.drawPolygon(diamond);
  p.restore();
}

}  // namespace kiv::ide
