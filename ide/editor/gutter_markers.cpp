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

// The problem's triangle drawn as an outline, its exclamation mark in the
// same colour.
void draw_warning(QPainter& p, QPointF centre, qreal size) {
  const qreal half = size / 2.0;
  const QPolygonF triangle{{centre.x(), centre.y() - half},
                           {centre.x() + half, centre.y() + half * 0.8},
                           {centre.x() - half, centre.y() + half * 0.8}};
  const qreal stroke = std::max<qreal>(1.2, size / 8.0);
  p.save();
  p.setPen(QPen(WARNING_COLOR, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPolygon(triangle);
  p.drawLine(QPointF(centre.x(), centre.y() - half * 0.3), QPointF(centre.x(), centre.y() + half * 0.2));
  p.drawPoint(QPointF(centre.x(), centre.y() + half * 0.52));
  p.restore();
}

// The hint's 💡, the sign the output panel and the console give it too.
void draw_hint(QPainter& p, QPointF centre, qreal size) {
  QFont f = p.font();
  f.setPixelSize(std::max(6, static_cast<int>(size)));
  p.save();
  p.setFont(f);
  p.setPen(HINT_COLOR);
  p.drawText(QRectF(centre.x() - size / 2.0, centre.y() - size / 2.0, size, size), Qt::AlignCenter,
             QStringLiteral("💡"));
  p.restore();
}

}  // namespace kiv::ide
