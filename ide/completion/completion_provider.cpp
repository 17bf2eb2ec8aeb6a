#include "ide/completion/completion_provider.h"

#include <QRegularExpression>

#include "core/model/text.h"
#include "core/model/words.h"
#include "core/parser/regex.h"

namespace kiv::ide {

const QList<Suggestion>& suggestions() {
  static const QList<Suggestion> table = [] {
    QList<Suggestion> out;
    for (const words::Word& w : words::all())
      if (!w.completion.empty())
        out.append({QString::fromUtf8(w.completion.insert.data(), static_cast<qsizetype>(w.completion.insert.size())),
                    QString::fromUtf8(w.completion.label.data(), static_cast<qsizetype>(w.completion.label.size()))});
    return out;
  }();
  return table;
}

// Shift is left out: pressed alone it never reaches a key read.
const std::array<KeyName, 18> KEY_NAMES = {{
    {QStringLiteral("w"), QStringLiteral("w")},
    {QStringLiteral("a"), QStringLiteral("a")},
    {QStringLiteral("s"), QStringLiteral("s")},
    {QStringLiteral("d"), QStringLiteral("d")},
    {QStringLiteral("上"), QStringLiteral("[Up]")},
    {QStringLiteral("下"), QStringLiteral("[Down]")},
    {QStringLiteral("左"), QStringLiteral("[Left]")},
    {QStringLiteral("右"), QStringLiteral("[Right]")},
    {QStringLiteral("空格"), QStringLiteral(" ")},
    {QStringLiteral("回车"), QStringLiteral("[Return]")},
    {QStringLiteral("Left"), QStringLiteral("[Left]")},
    {QStringLiteral("Right"), QStringLiteral("[Right]")},
    {QStringLiteral("Up"), QStringLiteral("[Up]")},
    {QStringLiteral("Down"), QStringLiteral("[Down]")},
    {QStringLiteral("space"), QStringLiteral(" ")},
    {QStringLiteral("Return"), QStringLiteral("[Return]")},
    {QStringLiteral("Escape"), QStringLiteral("[Escape]")},
    {QStringLiteral("Tab"), QStringLiteral("[Tab]")},
}};

QString Suggestion::row_text() const { return insert + QStringLiteral("    · ") + label; }

namespace {

// The `$` ties the match to the cursor: once the closing parenthesis is typed, the pattern no
// longer fits.
const QRegularExpression& key_name_pattern() {
  static const QRegularExpression re(QStringLiteral(R"(key\(([a-zA-Z0-9_]*)$)"));
  return re;
}

// The typed word runs over the characters of names, so a name that ends in
// letters (小球p) is no start of a keyword.
const QRegularExpression& word_pattern() {
  // A popup block's "{" may open the run: "{p" offers "{pop}".
  static const QRegularExpression re(QString::fromStdString(with_names(R"((\{?(?:{NAME_CHAR}|/)*)$)")));
  return re;
}

bool is_word_char(QChar c) { return c == u'/' || text::is_name_char(c.unicode()); }

// Both patterns only look at the run of word characters at the end and the
// four characters before it (a "{" or "key("). Matching them on that tail alone gives the same
// result and keeps a check linear on a very long line, where an unanchored
// search would retry from every position.
QStringView pattern_tail(QStringView before) {
  // In "if key(Le" the run "Le" starts at 7, so the tail starts at 3 and is "key(Le". The max
  // covers a run that starts less than four characters into the line. The result is a view into
  // the caller's text and must not outlive it.
  qsizetype start = before.size();
  while (start > 0 && is_word_char(before[start - 1])) --start;
  return before.mid(std::max<qsizetype>(0, start - 4));
}

}  // namespace

// The text that goes in is the quoted `read`, while the name serves for matching and the label.
// Several names may share one `read`: "上" and "Up" both insert "[Up]".
Suggestion key_entry(const KeyName& key) {
  return {QLatin1Char('"') + key.read + QLatin1Char('"'), QStringLiteral("按键 ") + key.name};
}

std::optional<QList<Suggestion>> suggestions_for(QStringView before_cursor) {
  const QStringView tail = pattern_tail(before_cursor);
  if (const auto key = key_name_pattern().match(tail); key.hasMatch()) {
    const QStringView partial = key.capturedView(1);
    QList<Suggestion> entries;
    for (const KeyName& k : KEY_NAMES)
      if (k.name.startsWith(partial)) entries.append(key_entry(k));
    if (entries.isEmpty()) return std::nullopt;
    return entries;
  }
  const QString run = word_pattern().match(tail).captured(1).toLower();
  if (run.isEmpty()) return std::nullopt;
  QList<Suggestion> entries;
  for (const Suggestion& s : suggestions())
    if (s.insert.toLower().startsWith(run)) entries.append(s);
  if (entries.isEmpty()) return std::nullopt;
  // The only template left is already typed in full.
  if (entries.size() == 1 && entries.front().insert.toLower() == run) return std::nullopt;
  return entries;
}

int typed_length(QStringView before_cursor) {
  const QStringView tail = pattern_tail(before_cursor);
  if (const auto key = key_name_pattern().match(tail); key.hasMatch()) return static_cast<int>(key.capturedLength(0));
  return static_cast<int>(word_pattern().match(tail).capturedLength(1));
}

}  // namespace kiv::ide
