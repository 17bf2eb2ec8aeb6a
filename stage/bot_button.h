// One object on the stage: a flat button in its palette colour with the
// picture left of a white caption, in its natural size at the stage's
// scale. An item is the same
// button disabled: it takes no clicks, shows the arrow cursor and draws its
// caption in the toolkit's disabled text colour.
//
// Painted by hand rather than through a style sheet: every frame of a
// moving stage restyles every visible button, and style sheets cost far
// more than the 16 ms a frame has.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>
#include <QString>

namespace kiv::stage {

class BotButton : public QAbstractButton {
  Q_OBJECT
 public:
  explicit BotButton(QWidget* parent = nullptr);

  // Changes only what differs, so redrawing an unchanged stage is cheap.
  void set_look(const QString& text, const QColor& background, const QColor& pressed, const QPixmap& image,
                bool clickable);
  // Its size on a stage drawn `scale` pixels to the unit (1 at 480 x 360):
  // caption, padding and picture grow and shrink together.
  void set_scale(double scale);
  double scale() const { return scale_; }
  // The record the button stands for, as drawn.
  void set_origin(const QString& name, double x, double y);

  const QString& name() const { return name_; }
  double stage_x() const { return x_; }
  double stage_y() const { return y_; }
  QColor background() const { return background_; }
  QColor pressed_background() const { return pressed_; }
  const QPixmap& image() const { return image_; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QSize image_size() const;

  QString name_;
  double x_ = 0;
  double y_ = 0;
  QColor background_;
  QColor pressed_;
  QPixmap image_;
  double scale_ = 1.0;
};

}  // namespace kiv::stage
