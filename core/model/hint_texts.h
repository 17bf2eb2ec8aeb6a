// The hints: short sentences that tell a learner what to change, each
// written once here. A hint that knows the corrected line ends with it
// ("…，改成：{line}"); the hosts put "💡 [第 N 行] " or a marker in front.
#pragma once

#include <string>
#include <string_view>

namespace kiv::hint {

// ---- Why a line was corrected (joined by "；" when several apply) ----
std::string full_width_marks(std::string_view marks, std::string_view ascii);
std::string times_divide_signs();
std::string unclosed_quote();
std::string keyword_case(std::string_view written, std::string_view keyword);
std::string keyword_spelling(std::string_view written, std::string_view keyword);
std::string entry_line();
std::string wait_needs_brackets();
std::string missing_colon(std::string_view head);
std::string misspelt_variable(std::string_view written, std::string_view defined);
std::string misspelt_function(std::string_view written, std::string_view defined);
std::string bare_word_is_text(std::string_view word);
std::string list_append(std::string_view list);
std::string len_needs_brackets(std::string_view list);
std::string element_needs_square_brackets(std::string_view list);
std::string text_joined_with_and();

// The reasons, then the corrected line.
std::string with_fix(std::string_view reasons, std::string_view fixed);

// ---- Hints without a corrected line ----
std::string comparison_needs_import();
std::string condition_loop_over_number(std::string_view name);

}  // namespace kiv::hint
