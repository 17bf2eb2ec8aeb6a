/*
 * Rebuilds the complete set of underlines whenever the line marks change and hands it to the
 * editor as one layer, replacing the previous set. No list is stored here: underlined_lines()
 * reads the editor's current selections back and picks out the underlines by their format
 * property.
 */
#include "ide/editor/diagnostic_underlines.h"

#include <QTextBlock>

#include "core/model/text.h"
#include "ide/editor/editor_styles.h"
#include "ide/editor/editor_view.h"
#include "ide/editor/line_marks.h"

namespace kiv::ide {

namespace {

const QTextCharFormat& underline_format() {
  static const QTextCharFormat format = [] {
    QTextCharFormat f;
    f.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    f.setUnderlineColor(style_color(EditorStyle::kw_err));
    f.setProperty(DiagnosticUnderlines::UNDERLINE_PROPERTY, true);
    return f;
  }();
  return format;
}

bool is_space(QChar c) { return text::is_space(c.unicode()); }

// The line's text without its leading and trailing white space, or nothing
// for a blank line.
std::optional<QTextEdit::ExtraSelection> underline_of(const QTextBlock& block) {
  const QString s = block.text();
  qsizetype begin = 0, end = s.size();
  while (begin < end && is_space(s[begin])) ++begin;
  while (end > begin && is_space(s[end - 1])) --end;
  if (begin == end) return std::nullopt;
  // For "  foo " begin is 2 and end is 5, so the selection covers the three letters;
  // block.position() turns offsets in the line into document positions.
  QTextCursor cur(block);
  cur.setPosition(block.position() + static_cast<int>(begin));
  cur.setPosition(block.position() + static_cast<int>(end), QTextCursor::KeepAnchor);
  return QTextEdit::ExtraSelection{cur, underline_format()};
}

}  // namespace

bool is_diagnostic_underline(const QTextEdit::ExtraSelection& s) {
  return s.format.hasProperty(DiagnosticUnderlines::UNDERLINE_PROPERTY);
}

DiagnosticUnderlines::DiagnosticUnderlines(EditorView* editor, const LineMarks* marks, QObject* parent)
    : QObject(parent), editor_(editor), marks_(marks) {
  connect(marks_, &LineMarks::changed, this, &DiagnosticUnderlines::refresh);
}

void DiagnosticUnderlines::refresh() {
  QList<QTextEdit::ExtraSelection> underlines;
  QTextDocument* doc = editor_->document();
  // Marks count lines from 1, blocks from 0. A number past the last line finds an invalid block,
  // whose text is empty, so it gets no underline.
  for (int line : marks_->lines())
    if (auto s = underline_of(doc->findBlockByNumber(line - 1))) underlines.append(*s);
  editor_->set_marks(EditorView::MarkLayer::Diagnostics, underlines);
}

QList<int> DiagnosticUnderlines::underlined_lines() const {
  QList<int> lines;
  for (const QTextEdit::ExtraSelection& s : editor_->extraSelections())
    if (is_diagnostic_underline(s)) lines.append(s.cursor.blockNumber() + 1);
  // Selections come back in the order they were set, which need not be line order.
  std::sort(lines.begin(), lines.end());
  return lines;
}

}  // namespace kiv::ide
