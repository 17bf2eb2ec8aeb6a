/*
 * Paints a stage button by hand and keeps its size fitted to its content. set_look compares the
 * new look with the stored one: a new caption or picture resizes the widget to sizeHint, while new
 * colours only repaint it. sizeHint and paintEvent rely on the same padding and gap, so a layout
 * change has to be made in both.
 */
#include "stage/bot_button.h"

#include <algorithm>

#include <QPainter>

#include "ui/theme.h"

namespace kiv::stage {

namespace {

constexpr int PAD_X = 6;
constexpr int PAD_Y = 3;
constexpr int IMAGE_GAP = 4;
constexpr int EMPTY_WIDTH = 12;  // a button without caption or picture is a small block

}  // namespace

BotButton::BotButton(QWidget* parent) : QAbstractButton(parent) {
  setFont(ui::ui_font(9, true));
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::PointingHandCursor);
}

void BotButton::set_look(const QString& text, const QColor& background, const QColor& pressed,
                         const QPixmap& image, bool clickable) {
  bool resized = false;
  if (text != this->text()) {
    setText(text);
    resized = true;
  }
  // Copies of one QPixmap share a cache key, so passing the same pixmap again costs one
  // comparison, while the same file loaded anew counts as a change.
  if (image.cacheKey() != image_.cacheKey()) {
    image_ = image;
    resized = true;
  }
  if (clickable != isEnabled()) {
    setEnabled(clickable);
    setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
  }
  if (background != background_ || pressed != pressed_) {
    background_ = background;
    pressed_ = pressed;
    update();
  }
  if (resized) {
    resize(sizeHint());
    update();
  }
}

void BotButton::set_origin(const QString& name, double x, double y) {
  name_ = name;
  x_ = x;
  y_ = y;
}

QSize BotButton::sizeHint() const {
  const QSize caption = text().isEmpty() ? QSize(0, fontMetrics().height()) : fontMetrics().size(0, text());
  int width = caption.width();
  int height = caption.height();
  if (!image_.isNull()) {
    const QSize img = image_.deviceIndependentSize().toSize();
    width += img.width() + (text().isEmpty() ? 0 : IMAGE_GAP);
    height = std::max(height, img.height());
  }
  // A 40 x 14 caption beside a 48 x 48 picture gives 40 + 48 + 4 + 12 = 104 by 48 + 6 = 54. With
  // neither, the width is 12 and the height still follows the font.
  return {std::max(width, EMPTY_WIDTH - 2 * PAD_X) + 2 * PAD_X, height + 2 * PAD_Y};
}

void BotButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), isDown() ? pressed_ : background_);
  QRect inner = rect().adjusted(PAD_X, PAD_Y, -PAD_X, -PAD_Y);
  if (!image_.isNull()) {
    const QSize img = image_.deviceIndependentSize().toSize();
    p.drawPixmap(inner.left(), inner.top() + (inner.height() - img.height()) / 2, image_);
    // The caption is centred in the space right of the picture, not in the whole button.
    inner.setLeft(inner.left() + img.width() + IMAGE_GAP);
  }
  if (text().isEmpty()) return;
  p.setPen(isEnabled() ? QColor(Qt::white) : palette().color(QPalette::Disabled, QPalette::ButtonText));
  p.drawText(inner, Qt::AlignCenter, text());
}

}  // namespace kiv::stage
