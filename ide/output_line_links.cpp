/*
 * Filters the mouse events of the panel's viewport: the text block under the pointer is parsed for
 * a line number, which decides the cursor's shape and what a left click emits.
 */
#include "ide/output_line_links.h"

#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextBlock>

namespace kiv::ide {

std::optional<int> linked_line(QStringView text) {
  static const QRegularExpression re(QStringLiteral(R"(^\[第 (\d+) 行\])"));
  const QRegularExpressionMatch m = re.match(text);
  if (!m.hasMatch()) return std::nullopt;
  bool ok = false;
  const int line = m.capturedView(1).toInt(&ok);
  if (!ok || line < 1) return std::nullopt;
  return line;
}

OutputLineLinks::OutputLineLinks(QPlainTextEdit* panel, QObject* parent) : QObject(parent), panel_(panel) {
  // Without tracking, moves arrive only while a button is held, and hovering would not show the
  // hand.
  panel_->viewport()->setMouseTracking(true);
  panel_->viewport()->installEventFilter(this);
}

std::optional<int> OutputLineLinks::line_under(const QPoint& viewport_pos) const {
  // Below the text lies the empty block after the last line break, which
  // names no line.
  const QTextBlock block = panel_->cursorForPosition(viewport_pos).block();
  if (!block.isValid()) return std::nullopt;
  return linked_line(block.text());
}

bool OutputLineLinks::eventFilter(QObject* watched, QEvent* event) {
  if (watched != panel_->viewport()) return false;
  if (event->type() == QEvent::MouseMove) {
    const auto* e = static_cast<QMouseEvent*>(event);
    if (e->buttons() == Qt::NoButton)
      panel_->viewport()->setCursor(line_under(e->position().toPoint()) ? Qt::PointingHandCursor : Qt::IBeamCursor);
  } else if (event->type() == QEvent::MouseButtonRelease) {
    const auto* e = static_cast<QMouseEvent*>(event);
    // While text is selected a release emits nothing, so dragging over a link does not jump.
    if (e->button() == Qt::LeftButton && !panel_->textCursor().hasSelection())
      if (const std::optional<int> line = line_under(e->position().toPoint())) emit lineActivated(*line);
  }
  // False passes the event on to the panel, so selecting text still works.
  return false;
}

}  // namespace kiv::ide
