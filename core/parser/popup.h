// The popup block grammar: the markup between two {pop} markers becomes a
// POPUP node whose `spec` describes the window (title, lines, buttons, size,
// element limit, toggle).
//
// A block is read in a fixed order: the size pair, the element limit and the
// toggle form are searched anywhere in the body and cut out of it first, so
// what is left is a plain sequence of tags. Unknown tags, text outside tags
// and unclosed tags are never errors; only an empty block and bad size or
// limit numbers are.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "core/parser/forms.h"

namespace kiv {

// A POPUP node, an ERR_SYNTAX message, or neither when the text is not a
// {pop}...{pop} block.
FormResult parse_popup(std::string_view text, int line);

// One tag found in a block body. The value is body[value_start, value_end);
// scanning goes on at `resume`, after the closing tag.
struct PopTag {
  std::string_view name;  // one of ti, txt, txt2, bot, cil, h, L, b
  size_t value_start = 0;
  size_t value_end = 0;
  size_t resume = 0;
};

// The first tag at or after `pos`. A value ends at "</name>" or at the next
// opening tag of the same name; without either it runs to the end.
std::optional<PopTag> pop_next_tag(std::string_view body, size_t pos);

}  // namespace kiv
