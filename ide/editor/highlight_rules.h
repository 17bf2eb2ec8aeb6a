// The highlighter's colouring rules for one line, apart from any widget.
//
// The highlighter is not the grammar: it colours the words of the language
// (core/model/words.h), those a line opens with and those coloured wherever
// they stand, and paints a line red when the parser says it cannot
// recognise it. Rules count characters (code points) of the line trimmed of
// white space; the spans they produce are in the UTF-16 offsets Qt uses.
#pragma once

#include <vector>

#include <QStringView>

#include "ide/editor/editor_styles.h"

namespace kiv::ide {

struct StyleSpan {
  int start = 0;   // UTF-16 offset in the line
  int length = 0;  // UTF-16 units
  EditorStyle style = EditorStyle::kw_entry;
  bool operator==(const StyleSpan&) const = default;
};

// The prefix rule, then the keyword rule; in the order found, not sorted by
// precedence. Empty for a blank line.
std::vector<StyleSpan> line_spans(QStringView line);

// The whole line in kw_err, indentation included (nothing for an empty line).
std::vector<StyleSpan> error_line_spans(QStringView line);

}  // namespace kiv::ide
