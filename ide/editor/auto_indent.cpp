#include "ide/editor/auto_indent.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

#include "core/parser/parse.h"

namespace kiv::ide {

namespace {

qsizetype leading_space_length(const QString& line) {
  qsizetype n = 0;
  while (n < line.size() && line.at(n).isSpace()) ++n;
  return n;
}

bool starts_declaration(const QString& t) {
  return t.startsWith(QLatin1String("/bot/")) || t.startsWith(QLatin1String("/p/")) ||
         t.startsWith(QStringLiteral("按钮"));
}

// A /def/ or /e/ line whose statements follow a "#" holds its whole body.
bool opens_body_of_lines(const QString& t) {
  return (t.startsWith(QLatin1String("/def/")) || t.startsWith(QLatin1String("/e/"))) && !t.contains(QLatin1Char('#'));
}

// The line as the parser reads its shape, without comments, so
// `for(3): ^三次^` still opens a block.
QString without_comments(const QString& line) {
  const QByteArray utf8 = line.toUtf8();
  return QString::fromStdString(strip_inline_comments(std::string_view(utf8.constData(), size_t(utf8.size()))))
      .trimmed();
}

}  // namespace

bool opens_block(const QString& line) {
  const QString t = without_comments(line);
  if (t.isEmpty()) return false;
  return t.endsWith(QLatin1Char(':')) || starts_declaration(t) || opens_body_of_lines(t);
}

QString next_line_indent(const QString& line) {
  QString indent = line.left(leading_space_length(line));
  if (opens_block(line)) indent += INDENT_UNIT;
  return indent;
}

void insert_indented_line_break(QPlainTextEdit& editor) {
  QTextCursor cur = editor.textCursor();
  cur.beginEditBlock();
  cur.removeSelectedText();
  const QString before = cur.block().text().left(cur.positionInBlock());
  cur.insertText(QLatin1Char('\n') + next_line_indent(before));
  cur.endEditBlock();
  editor.setTextCursor(cur);
  editor.ensureCursorVisible();
}

}  // namespace kiv::ide
