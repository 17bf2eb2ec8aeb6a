/*
 * Finds the placeholders in an inserted text and hands them out one at a time as selections. begin
 * turns each into a document cursor and calls next at once, so left_ holds just those still to
 * visit.
 */
#include "ide/completion/placeholder_tour.h"

#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextBlock>

namespace kiv::ide {

namespace {

const QRegularExpression& token_pattern() {
  static const QRegularExpression re(QStringLiteral(R"([A-Za-z0-9_]+|[\x{4e00}-\x{9fa5}]+)"));
  return re;
}

// The token must not be empty, which the pattern's "+" ensures. In "for(3):" the token "for" is
// passed over and "3" is taken, with start 4 and length 1.
bool is_placeholder(const QString& token) {
  if (token == QLatin1String("A")) return true;
  const QChar first = token.front();
  return first.isDigit() || (first.unicode() >= 0x4e00 && first.unicode() <= 0x9fa5);
}

}  // namespace

QList<Placeholder> placeholders_in(const QString& text) {
  QList<Placeholder> found;
  for (auto it = token_pattern().globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    if (is_placeholder(m.captured()))
      found.append({static_cast<int>(m.capturedStart()), static_cast<int>(m.capturedLength())});
  }
  return found;
}

void PlaceholderTour::begin(QPlainTextEdit& editor, int at, const QString& text) {
  // A newly inserted template replaces an unfinished tour.
  left_.clear();
  for (const Placeholder& p : placeholders_in(text)) {
    QTextCursor span(editor.document());
    span.setPosition(at + p.start);
    span.setPosition(at + p.start + p.length, QTextCursor::KeepAnchor);
    left_.append(span);
  }
  next(editor);
}

bool PlaceholderTour::next(QPlainTextEdit& editor) {
  if (left_.isEmpty()) return false;
  const QTextCursor span = left_.takeFirst();
  // A placeholder whose text was deleted has no selection left, and this too ends the whole tour.
  if (span.block() != editor.textCursor().block() || !span.hasSelection()) {
    left_.clear();
    return false;
  }
  editor.setTextCursor(span);
  return true;
}

}  // namespace kiv::ide
