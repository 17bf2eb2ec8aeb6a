/*
 * Paints the line numbers and markers beside the editor's text and turns pointer positions back
 * into line numbers. No position is stored: each paint, tooltip or click walks the editor's
 * visible blocks afresh, drawn_numbers() going from block to height and line_at() from height to
 * block. Both walks stop at lines_, which starts at 0, so nothing is numbered or clickable until
 * set_line_count() is called. Wheel turns and clicks leave as signals; the marks are only read
 * here.
 */
#include "ide/editor/line_number_gutter.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolTip>
#include <QWheelEvent>

#include "ide/editor/editor_view.h"
#include "ide/editor/gutter_markers.h"
#include "ide/editor/line_marks.h"
#include "ide/editor/marks_tooltip.h"
#include "ui/theme.h"

namespace kiv::ide {

namespace {

const QColor NUMBER_COLOR(0x55, 0x55, 0x55);
constexpr int START_POINTS = 11;

}  // namespace

LineNumberGutter::LineNumberGutter(EditorView* editor, QWidget* parent) : QWidget(parent), editor_(editor) {
  // A click on the gutter leaves the keyboard focus where it was.
  setFocusPolicy(Qt::NoFocus);
  ui::fill_background(this, ui::color::bar);
  set_font_points(START_POINTS);
  // Scrolling or editing the text moves its lines; the numbers follow.
  connect(editor, &QPlainTextEdit::updateRequest, this, [this](const QRect&, int) { update(); });
}

void LineNumberGutter::set_marks(const LineMarks* marks) {
  // Without this, replaced marks would go on causing repaints, and setting the same marks twice
  // would connect them twice.
  if (marks_) disconnect(marks_, nullptr, this, nullptr);
  marks_ = marks;
  if (marks_) {
    connect(marks_, &LineMarks::changed, this, qOverload<>(&QWidget::update));
    connect(marks_, &LineMarks::breakpointsChanged, this, qOverload<>(&QWidget::update));
  }
  update();
}

void LineNumberGutter::set_font_points(int points) {
  setFont(ui::code_font(points));
  const int margin = static_cast<int>(editor_->document()->documentMargin());
  // With digits 7 pixels wide and a margin of 4, this gives 12 + 4 * 7 + 2 * 4 = 48 pixels. The
  // width depends on the font, so it is set again with each new size.
  setFixedWidth(MARKER_WIDTH + CHARS * fontMetrics().horizontalAdvance(QLatin1Char('0')) + 2 * margin);
  update();
}

void LineNumberGutter::set_line_count(int lines) {
  lines_ = lines;
  update();
}

QList<LineNumberGutter::DrawnNumber> LineNumberGutter::drawn_numbers() const {
  QList<DrawnNumber> drawn;
  const QList<int> marked = marks_ ? marks_->lines() : QList<int>{};
  const QList<int> warned = marks_ ? marks_->warning_lines() : QList<int>{};
  // Block rectangles are relative to the viewport, so its offset is added to get heights in the
  // gutter. The comparison with bottom below uses the height without that offset.
  const qreal viewport_top = editor_->viewport()->y();
  const int bottom = editor_->viewport()->height();
  for (QTextBlock b = editor_->first_visible_block(); b.isValid() && b.blockNumber() < lines_; b = b.next()) {
    const QRectF r = editor_->block_rect(b);
    if (r.top() > bottom) break;
    // A line taller than a line of digits has a lower baseline.
    const QTextLayout* layout = b.layout();
    // The first row of the layout gives the baseline, so a wrapped line has its number beside its
    // first row. A block not laid out yet falls back to the gutter's own font.
    const qreal ascent =
        layout && layout->lineCount() > 0 ? layout->lineAt(0).y() + layout->lineAt(0).ascent() : fontMetrics().ascent();
    const int number = b.blockNumber() + 1;
    // A problem outranks a warning: a line in both lists gets marked true and warned false. Marked
    // and hinted can both be true; paintEvent() chooses between them.
    drawn.append({number, viewport_top + r.top() + ascent, marked.contains(number),
                  marks_ && marks_->has_breakpoint(number), marks_ && !marks_->hint_on(number).isEmpty(),
                  warned.contains(number) && !marked.contains(number)});
  }
  return drawn;
}

int LineNumberGutter::line_at(int y) const {
  const qreal viewport_top = editor_->viewport()->y();
  for (QTextBlock b = editor_->first_visible_block(); b.isValid() && b.blockNumber() < lines_; b = b.next()) {
    const QRectF r = editor_->block_rect(b).translated(0, viewport_top);
    if (r.top() > y) break;
    // The bottom edge is excluded: where one line ends at 20 and the next starts there, y = 20
    // gives the next.
    if (y < r.bottom()) return b.blockNumber() + 1;
  }
  return 0;
}

void LineNumberGutter::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const int margin = static_cast<int>(editor_->document()->documentMargin());
  // Half a capital's height above the baseline is the middle of the digits: for a baseline of 30
  // and a cap height of 8, markers are centred at 26.
  const qreal digit_middle = fontMetrics().capHeight() / 2.0;
  for (const DrawnNumber& n : drawn_numbers()) {
    p.setPen(NUMBER_COLOR);
    p.drawText(QPointF(MARKER_WIDTH + margin, n.baseline), QString::number(n.number));
    const QPointF centre(MARKER_WIDTH / 2.0 + 1, n.baseline - digit_middle);
    if (n.breakpoint) draw_breakpoint(p, centre, MARKER_WIDTH);
    // Smaller on a breakpoint, so the dot still shows around it. A hint's 💡
    // stands for a problem's sign too: the line's underline tells the problem.
    const qreal sign = n.breakpoint ? MARKER_WIDTH * 0.7 : MARKER_WIDTH - 2;
    // One sign at most is drawn per line, a hint before a problem and a problem before a warning.
    if (n.hinted)
      draw_hint(p, centre, sign);
    else if (n.marked)
      draw_problem(p, centre, sign);
    else if (n.warned)
      draw_warning(p, centre, sign);
  }
}

// The messages of the line under the pointer, marker or number alike.
bool LineNumberGutter::event(QEvent* e) {
  if (e->type() != QEvent::ToolTip) return QWidget::event(e);
  auto* help = static_cast<QHelpEvent*>(e);
  const int line = line_at(help->pos().y());
  const QString tip =
      marks_ && line > 0 ? marks_tooltip(marks_->marks_on(line), nullptr, marks_->hint_on(line)) : QString();
  if (tip.isEmpty())
    QToolTip::hideText();
  else
    QToolTip::showText(help->globalPos(), tip, this);
  // Handled even without a tip, since the old one has just been hidden.
  return true;
}

// The event is valid only during this call, so a receiver has to use it at once, not through a
// queued connection.
void LineNumberGutter::wheelEvent(QWheelEvent* e) { emit wheelTurned(e); }

void LineNumberGutter::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return QWidget::mousePressEvent(e);
  // A click below the last numbered line gives 0 and emits nothing.
  if (const int line = line_at(static_cast<int>(e->position().y())); line > 0) emit lineClicked(line);
}

}  // namespace kiv::ide
