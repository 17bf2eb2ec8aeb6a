/*
 * Finds full-width punctuation on the lines that diagnostics name and words one hint for each such
 * line. A line is stripped of its comment, then scanned with a small quote state so that quoted
 * text is passed over. MARKS decides both which characters count and what ASCII form the hint
 * shows.
 */
#include "stage/punctuation_hints.h"

#include <set>

#include "core/parser/parse.h"

namespace kiv::stage {

namespace {

struct Mark {
  QChar full;
  QChar ascii;
};

constexpr Mark MARKS[] = {
    {u'（', u'('}, {u'）', u')'}, {u'“', u'"'}, {u'”', u'"'}, {u'‘', u'\''}, {u'’', u'\''}, {u'：', u':'},
    {u'，', u','}, {u'［', u'['}, {u'］', u']'}, {u'＝', u'='}, {u'＜', u'<'}, {u'＞', u'>'}, {u'！', u'!'},
};

QChar ascii_of(QChar c) {
  for (const Mark& m : MARKS)
    if (m.full == c) return m.ascii;
  return {};
}

// The closing mark of a full-width quote, or nothing.
QChar closing_quote(QChar c) {
  if (c == u'“') return u'”';
  if (c == u'‘') return u'’';
  return {};
}

QString without_comments(const QString& line) {
  return QString::fromStdString(strip_inline_comments(line.toStdString()));
}

}  // namespace

QString full_width_marks(const QString& raw_line) {
  const QString line = without_comments(raw_line);
  QString marks;
  auto note = [&marks](QChar c) {
    if (!marks.contains(c)) marks += c;
  };
  // Null means outside quotes. Only the matching mark ends a quote, so an unclosed one hides the
  // rest of the line. In “你好，” both quotes are noted but the comma is not.
  QChar inside;  // the mark that ends the quoted text we are in
  for (const QChar c : line) {
    if (!inside.isNull()) {
      if (c != inside) continue;
      if (!ascii_of(c).isNull()) note(c);
      inside = QChar();
      continue;
    }
    if (c == u'"' || c == u'\'') {
      inside = c;
    } else if (QChar close = closing_quote(c); !close.isNull()) {
      note(c);
      inside = close;
    } else if (!ascii_of(c).isNull()) {
      note(c);
    }
  }
  return marks;
}

QStringList punctuation_hints(const QString& source, const std::vector<Diagnostic>& errors) {
  const QStringList lines = source.split(QLatin1Char('\n'));
  QStringList hints;
  std::set<int> done;
  for (const Diagnostic& d : errors) {
    // Line numbers start at 1. The insert comes last and fails for a line already handled, so
    // repeated diagnostics give one hint.
    if (d.line < 1 || d.line > lines.size() || !done.insert(d.line).second) continue;
    const QString marks = full_width_marks(lines[d.line - 1]);
    if (marks.isEmpty()) continue;
    // Several marks can share an ASCII form: “ and ” add a single ".
    QString ascii;
    for (const QChar c : marks)
      if (!ascii.contains(ascii_of(c))) ascii += ascii_of(c);
    hints << QStringLiteral("💡 第 %1 行有中文标点 %2，代码里要用英文标点 %3").arg(d.line).arg(marks, ascii);
  }
  return hints;
}

}  // namespace kiv::stage
