// The statement table: one rule per statement form, saying what the text
// opens with, which function reads the form, which import it needs and where
// it may stand. The text and the import come from the language's words
// (core/model/words.h). Program lines (top_level_statements.cpp) and statements
// inside a line (inline_statements.cpp) are both classified by it: the first
// rule in table order whose form recognises the text decides it.
#pragma once

#include <string_view>

#include "core/parser/forms.h"

namespace kiv {

// The verdict of the first rule that recognises the text where it stands:
// its node, its message or the message of its closed import gate. Nothing
// when no rule recognises it.
FormResult classify_statement(std::string_view text, const StatementCtx& x);

}  // namespace kiv
