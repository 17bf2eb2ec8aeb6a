/*
 * Converts the core's UTF-8 reference entries into Qt strings and compiled patterns, once, and
 * answers lookups by title or by program line from that table. The pointers handed out lead into a
 * static vector that does not change after it is built, so callers may keep them.
 */
#include "ide/help/statement_help.h"

#include "core/model/reference.h"
#include "core/model/text.h"

namespace kiv::ide {

namespace {

QString qt(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QStringList qt(const std::vector<std::string_view>& lines) {
  QStringList out;
  for (std::string_view l : lines) out.append(qt(l));
  return out;
}

std::vector<StatementHelp> build_table() {
  std::vector<StatementHelp> table;
  for (const reference::Entry& e : reference::entries()) {
    QRegularExpression recognises;
    // An entry without a pattern keeps an empty expression. help_for_line must skip these: an
    // empty pattern matches any line with length 0, which would beat the starting value of -1.
    if (!e.recognises.empty())
      recognises = QRegularExpression(
          QString::fromStdString(reference::pattern_of(e)),
          e.any_case ? QRegularExpression::CaseInsensitiveOption : QRegularExpression::NoPatternOption);
    table.push_back({qt(e.title), qt(e.explanation), qt(e.example), qt(e.before), qt(e.after), recognises});
  }
  return table;
}

}  // namespace

const std::vector<StatementHelp>& statement_help() {
  static const std::vector<StatementHelp> table = build_table();
  return table;
}

const StatementHelp* help_titled(QStringView title) {
  for (const StatementHelp& h : statement_help())
    if (h.title == title) return &h;
  return nullptr;
}

const StatementHelp* help_for_line(QStringView line) {
  const QByteArray utf8 = line.toUtf8();
  // The trimmed view points into utf8, which therefore has to stay alive until the copy below.
  const std::string_view t = text::trim(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
  const QString trimmed = QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
  if (trimmed.isEmpty()) return nullptr;
  const StatementHelp* best = nullptr;
  qsizetype longest = -1;
  for (const StatementHelp& h : statement_help()) {
    if (h.recognises.pattern().isEmpty()) continue;
    const QRegularExpressionMatch m = h.recognises.match(trimmed);
    // Strictly longer wins, so the earlier entry keeps a tie: with match lengths 6, 10 and 10 the
    // second is chosen.
    if (m.hasMatch() && m.capturedLength(0) > longest) {
      longest = m.capturedLength(0);
      best = &h;
    }
  }
  return best;
}

QString example_program(const StatementHelp& help) {
  QStringList lines{QStringLiteral("/being/")};
  lines += help.before;
  // An entry whose example is the opening line itself does not get it twice.
  if (help.example != lines.front()) lines.append(help.example);
  lines += help.after;
  return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace kiv::ide
