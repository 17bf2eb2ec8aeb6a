#include "ide/editor/highlighter.h"

#include <algorithm>

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "ide/editor/program_check.h"
#include "ide/editor/unrecognised_lines.h"

namespace kiv::ide {

namespace {

QList<QTextLayout::FormatRange> format_ranges(const std::vector<StyleSpan>& spans) {
  QList<QTextLayout::FormatRange> ranges;
  ranges.reserve(static_cast<qsizetype>(spans.size()));
  for (const StyleSpan& s : spans) ranges.append({s.start, s.length, style_format(s.style)});
  return ranges;
}

// Non-overlapping runs in line order, where a character covered by several
// spans takes the style of highest precedence.
std::vector<StyleSpan> flatten(const std::vector<StyleSpan>& spans) {
  if (spans.size() < 2) return spans;
  int end = 0;
  for (const StyleSpan& s : spans) end = std::max(end, s.start + s.length);
  std::vector<int> winner(static_cast<size_t>(end), -1);
  for (const StyleSpan& s : spans)
    for (int i = s.start; i < s.start + s.length; ++i)
      winner[static_cast<size_t>(i)] = std::max(winner[static_cast<size_t>(i)], static_cast<int>(s.style));
  std::vector<StyleSpan> runs;
  for (int i = 0; i < end;) {
    int j = i + 1;
    while (j < end && winner[static_cast<size_t>(j)] == winner[static_cast<size_t>(i)]) ++j;
    if (winner[static_cast<size_t>(i)] >= 0)
      runs.push_back({i, j - i, static_cast<EditorStyle>(winner[static_cast<size_t>(i)])});
    i = j;
  }
  return runs;
}

// A digest of a line's runs, never negative (a block's user state starts at
// -1). Equal runs give equal digests; a line whose digest and number of
// runs are as before keeps its formats.
int runs_digest(const std::vector<StyleSpan>& spans) {
  size_t h = spans.size();
  for (const StyleSpan& s : spans)
    for (const size_t v : {static_cast<size_t>(s.start), static_cast<size_t>(s.length), static_cast<size_t>(s.style)})
      h = h * 1000003u ^ v;
  return static_cast<int>(h & 0x7fffffff);
}

}  // namespace

std::optional<HighlightPlan> plan_highlight(const QString& text) { return plan_highlight(text, check_program(text)); }

std::optional<HighlightPlan> plan_highlight(const QString& text, const std::vector<Diagnostic>& diagnostics) {
  if (is_blank(text)) return std::nullopt;
  const std::set<int> red = unrecognised_lines(diagnostics);
  HighlightPlan plan;
  int number = 0;
  for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
    ++number;
    plan.push_back(red.contains(number) ? error_line_spans(line) : flatten(line_spans(line)));
  }
  return plan;
}

bool highlight_document(QTextDocument* doc, const QString& text) {
  return highlight_document(doc, text, check_program(text));
}

bool highlight_document(QTextDocument* doc, const QString& text, const std::vector<Diagnostic>& diagnostics) {
  const std::optional<HighlightPlan> plan = plan_highlight(text, diagnostics);
  if (!plan) return false;
  apply_highlight(doc, *plan);
  return true;
}

void apply_highlight(QTextDocument* doc, const HighlightPlan& plan) {
  static const std::vector<StyleSpan> none;
  size_t number = 0;
  for (QTextBlock block = doc->begin(); block.isValid(); block = block.next(), ++number) {
    const std::vector<StyleSpan>& spans = number < plan.size() ? plan[number] : none;
    const int digest = runs_digest(spans);
    QTextLayout* layout = block.layout();
    // Relaying out only the lines whose colours changed keeps a pass over a
    // long program cheap.
    const qsizetype had = layout->formats().size();
    if (block.userState() == digest && had == static_cast<qsizetype>(spans.size())) continue;
    block.setUserState(digest);
    const QList<QTextLayout::FormatRange> ranges = format_ranges(spans);
    if (layout->formats() == ranges) continue;
    layout->setFormats(ranges);
    doc->markContentsDirty(block.position(), block.length());
  }
}

}  // namespace kiv::ide
