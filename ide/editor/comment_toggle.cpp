/*
 * Decides in one pass over the selected lines whether to comment or uncomment, then rewrites them
 * in a second pass through edit_selected_lines. The line functions work on plain strings and split
 * the indentation off first, so both directions leave it in place.
 */
#include "ide/editor/comment_toggle.h"

#include <QPlainTextEdit>
#include <QTextBlock>

#include "ide/editor/selected_lines.h"

namespace kiv::ide {

namespace {

const QChar CARET = QLatin1Char('^');
const QString ARROW_MARK = QStringLiteral("← ");

struct SplitLine {
  QString indent;
  QString content;
};

SplitLine split_indent(const QString& line) {
  qsizetype n = 0;
  while (n < line.size() && line.at(n).isSpace()) ++n;
  return {line.left(n), line.mid(n)};
}

bool is_blank(const QString& line) { return line.trimmed().isEmpty(); }

bool is_caret_comment(const QString& content) {
  const QString t = content.trimmed();
  // Exactly two carets: "^a^ + ^b^" also starts and ends with one but holds code between two
  // comments.
  return t.size() >= 2 && t.startsWith(CARET) && t.endsWith(CARET) && t.count(CARET) == 2;
}

}  // namespace

bool is_commented(const QString& line) {
  const QString content = split_indent(line).content;
  return is_caret_comment(content) || content.startsWith(ARROW_MARK.front());
}

QString comment_line(const QString& line) {
  const SplitLine s = split_indent(line);
  if (s.content.contains(CARET)) return s.indent + ARROW_MARK + s.content;
  return s.indent + CARET + s.content + CARET;
}

QString uncomment_line(const QString& line) {
  const SplitLine s = split_indent(line);
  if (is_caret_comment(s.content)) {
    // For "^print(1)^" close is 9, so mid(1, 8) gives "print(1)"; blanks after the closing caret
    // are kept.
    const qsizetype close = s.content.lastIndexOf(CARET);
    return s.indent + s.content.mid(1, close - 1) + s.content.mid(close + 1);
  }
  if (s.content.startsWith(ARROW_MARK)) return s.indent + s.content.mid(ARROW_MARK.size());
  // An arrow without its blank. Tested second, or the blank of "← " would stay behind.
  if (s.content.startsWith(ARROW_MARK.front())) return s.indent + s.content.mid(1);
  return line;
}

void toggle_comments(QPlainTextEdit& editor) {
  const LineRange lines = selected_lines(editor.textCursor());
  QTextDocument* doc = editor.document();
  bool all_commented = true;
  for (int n = lines.first; n <= lines.last; ++n) {
    const QString text = doc->findBlockByNumber(n).text();
    if (!is_blank(text) && !is_commented(text)) all_commented = false;
  }
  edit_selected_lines(editor, [all_commented](QTextCursor& line) {
    const QString text = line.block().text();
    // In a mixed selection the commented lines are left alone, or they would get a second mark.
    if (is_blank(text) || (!all_commented && is_commented(text))) return;
    line.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    line.insertText(all_commented ? uncomment_line(text) : comment_line(text));
  });
}

}  // namespace kiv::ide
