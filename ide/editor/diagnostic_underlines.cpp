/*
 * Turns the line numbers and warning ranges that LineMarks holds into extra selections and hands
 * them to the editor as one layer, rebuilt whole at each refresh. A refresh follows each change of
 * the marks, and CodeEditor asks for one more after laying a check over the text. The two queries
 * at the end read the editor's merged selections back instead of the marks, so they tell what is
 * displayed; format properties pick these underlines out from the other layers.
 */
#include "ide/editor/diagnostic_underlines.h"

#include <algorithm>

#include <QTextBlock>

#include "core/model/text.h"
#include "ide/editor/editor_styles.h"
#include "ide/editor/editor_view.h"
#include "ide/editor/gutter_markers.h"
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

// Carries both properties, so is_diagnostic_underline holds for a warning too, and a caller that
// wants errors alone must also rule out is_warning_underline.
const QTextCharFormat& warning_format() {
  static const QTextCharFormat format = [] {
    QTextCharFormat f;
    f.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    f.setUnderlineColor(WARNING_COLOR);
    f.setProperty(DiagnosticUnderlines::UNDERLINE_PROPERTY, true);
    f.setProperty(DiagnosticUnderlines::WARNING_PROPERTY, true);
    return f;
  }();
  return format;
}

// Where a column counted in code points falls in the line's string.
int string_index(const QString& s, int column) {
  // A character stored as a surrogate pair is one column but two string units: in an emoji
  // followed by "ab", column 2 gives index 3. A column past the end gives the string's length.
  int i = 0;
  for (int c = 0; c < column && i < s.size(); ++c) i += s[i].isHighSurrogate() && i + 1 < s.size() ? 2 : 1;
  return std::min(i, static_cast<int>(s.size()));
}

std::optional<QTextEdit::ExtraSelection> warning_underline(const QTextBlock& block, const LineWarning& w) {
  if (!block.isValid()) return std::nullopt;
  const QString s = block.text();
  const int begin = string_index(s, w.begin);
  const int end = string_index(s, w.end);
  // Both ends are clamped to the line as it is now, so a stretch lying wholly beyond a shortened
  // line comes out empty and gets no underline.
  if (begin >= end) return std::nullopt;
  QTextCursor cur(block);
  cur.setPosition(block.position() + begin);
  cur.setPosition(block.position() + end, QTextCursor::KeepAnchor);
  return QTextEdit::ExtraSelection{cur, warning_format()};
}

bool is_space(QChar c) { return text::is_space(c.unicode()); }

// The line's text without its leading and trailing white space, or nothing
// for a blank line.
std::optional<QTextEdit::ExtraSelection> underline_of(const QTextBlock& block) {
  const QString s = block.text();
  qsizetype begin = 0, end = s.size();
  while (begin < end && is_space(s[begin])) ++begin;
  while (end > begin && is_space(s[end - 1])) --end;
  // Four blanks, "print(1)" and two trailing blanks give begin 4 and end 12. The text of an
  // invalid block is empty, so a mark on a line that is gone also ends here, before a cursor is
  // made.
  if (begin == end) return std::nullopt;
  QTextCursor cur(block);
  cur.setPosition(block.position() + static_cast<int>(begin));
  cur.setPosition(block.position() + static_cast<int>(end), QTextCursor::KeepAnchor);
  return QTextEdit::ExtraSelection{cur, underline_format()};
}

}  // namespace

bool is_diagnostic_underline(const QTextEdit::ExtraSelection& s) {
  return s.format.hasProperty(DiagnosticUnderlines::UNDERLINE_PROPERTY);
}

bool is_warning_underline(const QTextEdit::ExtraSelection& s) {
  return s.format.hasProperty(DiagnosticUnderlines::WARNING_PROPERTY);
}

DiagnosticUnderlines::DiagnosticUnderlines(EditorView* editor, const LineMarks* marks, QObject* parent)
    : QObject(parent), editor_(editor), marks_(marks) {
  connect(marks_, &LineMarks::changed, this, &DiagnosticUnderlines::refresh);
}

void DiagnosticUnderlines::refresh() {
  QList<QTextEdit::ExtraSelection> underlines;
  QTextDocument* doc = editor_->document();
  const QList<int> errors = marks_->lines();
  for (int line : errors)
    if (auto s = underline_of(doc->findBlockByNumber(line - 1))) underlines.append(*s);
  // An error's underline covers its whole line; a warning there would only
  // blur it.
  for (int line : marks_->warning_lines()) {
    if (errors.contains(line)) continue;
    for (const LineWarning& w : marks_->warnings_on(line))
      if (auto s = warning_underline(doc->findBlockByNumber(line - 1), w)) underlines.append(*s);
  }
  // Set even when the list is empty, since that is what removes the previous underlines.
  editor_->set_marks(EditorView::MarkLayer::Diagnostics, underlines);
}

QList<int> DiagnosticUnderlines::underlined_lines() const {
  QList<int> lines;
  // The selections' cursors move with edits, so the numbers are those of the lines where the
  // underlines stand now, which may differ from the marks until the next refresh.
  for (const QTextEdit::ExtraSelection& s : editor_->extraSelections())
    if (is_diagnostic_underline(s) && !is_warning_underline(s)) lines.append(s.cursor.blockNumber() + 1);
  std::sort(lines.begin(), lines.end());
  return lines;
}

QList<DiagnosticUnderlines::Stretch> DiagnosticUnderlines::warning_underlines() const {
  QList<Stretch> out;
  for (const QTextEdit::ExtraSelection& s : editor_->extraSelections()) {
    if (!is_warning_underline(s)) continue;
    const QTextBlock block = s.cursor.block();
    // Positions in the document become offsets in the line by taking away the block's start. They
    // count string units, not the code points of LineWarning.
    out.append({block.blockNumber() + 1, s.cursor.selectionStart() - block.position(),
                s.cursor.selectionEnd() - block.position()});
  }
  std::sort(out.begin(), out.end(),
            [](const Stretch& a, const Stretch& b) { return a.line != b.line ? a.line < b.line : a.begin < b.begin; });
  return out;
}

}  // namespace kiv::ide
