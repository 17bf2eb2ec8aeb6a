#include "ide/output/output_line_links.h"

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

OutputLineLinks::OutputLineLinks(QPlainTextEdit* panel, QObject* parent)
    : QObject(parent), panel_(panel), viewport_(panel->viewport()) {
  viewport_->setMouseTracking(true);
  viewport_->installEventFilter(this);
}

std::optional<int> OutputLineLinks::line_under(const QPoint& viewport_pos) const {
  // Below the text lies the empty block after the last line break, which
  // names no line.
  const QTextBlock block = panel_->cursorForPosition(viewport_pos).block();
  if (!block.isValid()) return std::nullopt;
  return linked_line(block.text());
}

// The viewport outlives the panel's own destructor, and still gets events
// (hiding, its children going) while the panel is torn down around it: only
// mouse events, which come while the panel is whole, may reach the panel.
bool OutputLineLinks::eventFilter(QObject* watched, QEvent* event) {
  if (watched != viewport_) return false;
  if (event->type() == QEvent::MouseMove) {
    const auto* e = static_cast<QMouseEvent*>(event);
    if (e->buttons() == Qt::NoButton)
      viewport_->setCursor(line_under(e->position().toPoint()) ? Qt::PointingHandCursor : Qt::IBeamCursor);
  } else if (event->type() == QEvent::MouseButtonRelease) {
    const auto* e = static_cast<QMouseEvent*>(event);
    if (e->button() == Qt::LeftButton && !panel_->textCursor().hasSelection())
      if (const std::optional<int> line = line_under(e->position().toPoint())) emit lineActivated(*line);
  }
  return false;
}

}  // namespace kiv::ide
