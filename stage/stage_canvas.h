// The canvas the stage's objects stand on. The program's world is always
// 480 x 360 units; the canvas shows it as the largest rectangle of that
// shape that fits, right under the stage's heading and centred across,
// framed by a visible border, with the space around it in the window's
// colour. One unit is `scale()` pixels across
// and up, so distances (and touches) look on screen as they are in the
// program, and the objects grow and shrink with the stage.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QWidget>

namespace kiv::stage {

inline constexpr double WORLD_WIDTH = 480.0;
inline constexpr double WORLD_HEIGHT = 360.0;

class StageCanvas : public QWidget {
  Q_OBJECT
 public:
  static inline const QColor BORDER{0x55, 0x55, 0x55};

  explicit StageCanvas(QWidget* parent = nullptr);

  // Where the world is drawn, in the canvas's pixels.
  QRectF world_rect() const;
  // Pixels per unit of the world.
  double scale() const;
  // The pixel a point of the world (x to the right, y up, 0 at the centre)
  // is drawn at.
  QPointF to_pixel(double x, double y) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace kiv::stage
