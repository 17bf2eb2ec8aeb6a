#include "ide/editor/indent_hints.h"

#include <vector>

#include <QStringList>

#include "ide/editor/auto_indent.h"

namespace kiv::ide {

namespace {

// Leading blanks of a line, or -1 for a blank line or one that starts with
// another kind of white space (a tab counts differently in every editor).
int leading_blanks(const QString& line) {
  int n = 0;
  while (n < line.size() && line.at(n) == QLatin1Char(' ')) ++n;
  if (n == line.size() || line.at(n).isSpace()) return -1;
  return n;
}

QString hint_text(int blanks, int level) {
  return QStringLiteral("这一行缩进了 %1 个空格。每一级缩进是 %2 个空格，建议改成 %3 个空格。")
      .arg(blanks)
      .arg(INDENT_WIDTH)
      .arg(level);
}

}  // namespace

int nearest_level(int blanks, int header_blanks) {
  // Halfway between two levels, the shallower one: a body needs no more.
  const int below = blanks / INDENT_WIDTH * INDENT_WIDTH;
  const int nearest = blanks - below <= INDENT_WIDTH / 2 ? below : below + INDENT_WIDTH;
  const int shallowest = (header_blanks / INDENT_WIDTH + 1) * INDENT_WIDTH;
  return std::max(nearest, shallowest);
}

// A line's block is the nearest line above it that is indented less; only
// a line that opens a block has a body to be indented under.
std::map<int, QString> indentation_hints(const QString& text) {
  std::map<int, QString> hints;
  const QStringList lines = text.split(QLatin1Char('\n'));
  struct Above {
    int blanks;
    bool opens;
  };
  std::vector<Above> stack;  // the lines above with ever smaller indentation
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const int blanks = leading_blanks(lines[i]);
    if (blanks < 0) continue;
    while (!stack.empty() && stack.back().blanks >= blanks) stack.pop_back();
    if (blanks % INDENT_WIDTH != 0 && !stack.empty() && stack.back().opens)
      hints[static_cast<int>(i) + 1] = hint_text(blanks, nearest_level(blanks, stack.back().blanks));
    stack.push_back({blanks, opens_block(lines[i])});
  }
  return hints;
}

}  // namespace kiv::ide
