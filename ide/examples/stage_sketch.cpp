/*
 * Draws objects as captioned boxes, centred where they stand, on a dark pixmap. Positions scale
 * with the pixmap but box sizes follow the font; a later object covers an earlier one it overlaps.
 */
#include "ide/examples/stage_sketch.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>

#include "core/model/records.h"
#include "ui/palette.h"
#include "ui/theme.h"

namespace kiv::ide {

QPixmap stage_sketch(const std::vector<StageSketchObject>& objects, QSize size) {
  QPixmap pixmap(size);
  pixmap.fill(QColor(0x14, 0x14, 0x24));
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // Stage units to pixels: the whole stage fits, y grows upwards.
  const double sx = size.width() / double(X_MAX - X_MIN);
  const double sy = size.height() / double(Y_MAX - Y_MIN);
  QFont font = ui::ui_font(7);
  p.setFont(font);
  const QFontMetrics metrics(font);
  for (const StageSketchObject& o : objects) {
    // Two blanks give an object without a caption a box of some width.
    const QString caption = o.caption.isEmpty() ? QStringLiteral("  ") : o.caption;
    const int w = metrics.horizontalAdvance(caption) + 6;
    const int h = metrics.height() + 2;
    // Y_MAX lands on pixel row 0 and Y_MIN on size.height(); X_MIN lands on column 0.
    const QPointF centre((o.x - X_MIN) * sx, (Y_MAX - o.y) * sy);
    const QRectF box(centre.x() - w / 2.0, centre.y() - h / 2.0, w, h);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(ui::color_code_to_hex(o.color)));
    p.drawRoundedRect(box, 3, 3);
    p.setPen(Qt::white);
    p.drawText(box, Qt::AlignCenter, caption);
  }
  return pixmap;
}

}  // namespace kiv::ide
