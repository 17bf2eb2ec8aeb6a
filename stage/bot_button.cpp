/*
 * Keeps a stage button's size and look in step with what it is told to show. The setters store new
 * state, resize to sizeHint() when caption, picture or scale changes, and ask for a repaint.
 * sizeHint() and paintEvent() work out padding, gap and picture size from the same scaled values,
 * so a change to one needs the same change in the other or the contents no longer fit.
 */
#include "stage/bot_button.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

#include "ui/theme.h"

namespace kiv::stage {

namespace {

constexpr int PAD_X = 6;
constexpr int PAD_Y = 3;
constexpr int IMAGE_GAP = 4;
constexpr int EMPTY_WIDTH = 12;  // a button without caption or picture is a small block
constexpr double CAPTION_POINTS = 9.0;
// Below this a caption cannot be read at all.
constexpr double LEAST_POINTS = 4.0;

// Rounds to the nearest pixel: a padding of 3 at scale 1.5 is 4.5 and becomes 5.
int scaled(int v, double s) { return static_cast<int>(std::lround(v * s)); }

}  // namespace

BotButton::BotButton(QWidget* parent) : QAbstractButton(parent) {
  setFont(ui::ui_font(static_cast<int>(CAPTION_POINTS), true));
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::PointingHandCursor);
}

void BotButton::set_look(const QString& text, const QColor& background, const QColor& pressed, const QPixmap& image,
                         bool clickable) {
  bool resized = false;
  if (text != this->text()) {
    setText(text);
    resized = true;
  }
  // The key identifies the pixmap's data, not its look: passing the same pixmap again costs
  // nothing, while an equal picture loaded anew counts as a change.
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

void BotButton::set_scale(double scale) {
  if (scale == scale_ || scale <= 0) return;
  scale_ = scale;
  QFont f = font();
  // At scale 0.5 the caption has 4.5 points; at 0.4 it would have 3.6 and stays at 4, while
  // padding and picture go on shrinking.
  f.setPointSizeF(std::max(CAPTION_POINTS * scale, LEAST_POINTS));
  setFont(f);
  resize(sizeHint());
  update();
}

void BotButton::set_origin(const QString& name, double x, double y) {
  name_ = name;
  x_ = x;
  y_ = y;
}

QSize BotButton::sizeHint() const {
  // An empty caption still counts one line of text in height, so the button does not collapse to
  // its padding.
  const QSize caption = text().isEmpty() ? QSize(0, fontMetrics().height()) : fontMetrics().size(0, text());
  int width = caption.width();
  int height = caption.height();
  if (!image_.isNull()) {
    const QSize img = image_size();
    width += img.width() + (text().isEmpty() ? 0 : scaled(IMAGE_GAP, scale_));
    height = std::max(height, img.height());
  }
  const int pad_x = scaled(PAD_X, scale_), pad_y = scaled(PAD_Y, scale_);
  // The least width includes the padding: at scale 1 with nothing to show, max(0, 12 - 12) + 12
  // gives 12 pixels.
  return {std::max(width, scaled(EMPTY_WIDTH, scale_) - 2 * pad_x) + 2 * pad_x, height + 2 * pad_y};
}

QSize BotButton::image_size() const {
  const QSize natural = image_.deviceIndependentSize().toSize();
  return {scaled(natural.width(), scale_), scaled(natural.height(), scale_)};
}

void BotButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), isDown() ? pressed_ : background_);
  const int pad_x = scaled(PAD_X, scale_), pad_y = scaled(PAD_Y, scale_);
  QRect inner = rect().adjusted(pad_x, pad_y, -pad_x, -pad_y);
  if (!image_.isNull()) {
    const QSize img = image_size();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(QRect(QPoint(inner.left(), inner.top() + (inner.height() - img.height()) / 2), img), image_);
    // The caption is centred in what is left beside the picture, not in the whole button.
    inner.setLeft(inner.left() + img.width() + scaled(IMAGE_GAP, scale_));
  }
  if (text().isEmpty()) return;
  p.setPen(isEnabled() ? QColor(Qt::white) : palette().color(QPalette::Disabled, QPalette::ButtonText));
  p.drawText(inner, Qt::AlignCenter, text());
}

}  // namespace kiv::stage
