#include "ide/editor/line_number_gutter.h"

#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>
#include <QWheelEvent>

#include "ide/editor/editor_view.h"
#include "ui/theme.h"

namespace kiv::ide {

namespace {

const QColor NUMBER_COLOR(0x55, 0x55, 0x55);
constexpr int START_POINTS = 11;

}  // namespace

LineNumberGutter::LineNumberGutter(EditorView* editor, QWidget* parent) : QWidget(parent), editor_(editor) {
  setFocusPolicy(Qt::NoFocus);
  ui::fill_background(this, ui::color::bar);
  set_font_points(START_POINTS);
  // Scrolling or editing the text moves its lines; the numbers follow.
  connect(editor, &QPlainTextEdit::updateRequest, this, [this](const QRect&, int) { update(); });
}

void LineNumberGutter::set_font_points(int points) {
  setFont(ui::ui_font(points));
  const int margin = static_cast<int>(editor_->document()->documentMargin());
  setFixedWidth(CHARS * fontMetrics().horizontalAdvance(QLatin1Char('0')) + 2 * margin);
  update();
}

void LineNumberGutter::set_line_count(int lines) {
  lines_ = lines;
  update();
}

QList<LineNumberGutter::DrawnNumber> LineNumberGutter::drawn_numbers() const {
  QList<DrawnNumber> drawn;
  const qreal viewport_top = editor_->viewport()->y();
  const int bottom = editor_->viewport()->height();
  for (QTextBlock b = editor_->first_visible_block(); b.isValid() && b.blockNumber() < lines_; b = b.next()) {
    const QRectF r = editor_->block_rect(b);
    if (r.top() > bottom) break;
    // A line taller than a line of digits has a lower baseline.
    const QTextLayout* layout = b.layout();
    const qreal ascent = layout && layout->lineCount() > 0 ? layout->lineAt(0).y() + layout->lineAt(0).ascent()
                                                           : fontMetrics().ascent();
    drawn.append({b.blockNumber() + 1, viewport_top + r.top() + ascent});
  }
  return drawn;
}

void LineNumberGutter::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(NUMBER_COLOR);
  const int margin = static_cast<int>(editor_->document()->documentMargin());
  for (const DrawnNumber& n : drawn_numbers()) p.drawText(QPointF(margin, n.baseline), QString::number(n.number));
}

void LineNumberGutter::wheelEvent(QWheelEvent* e) { emit wheelTurned(e); }

}  // namespace kiv::ide
