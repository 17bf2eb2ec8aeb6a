// Core statements (stub).
#include "core/parser/forms.h"
#include "core/parser/rows.h"

namespace kiv {

// Each row function in this group ignores both arguments, so ParseState stays untouched, and
// answers NoMatch for every line. NoMatch is an answer about the line rather than a diagnostic:
// nothing is reported from here.
Row row_print_fixed(ParseState&, const LineCtx&) { return Row::NoMatch; }
Row row_print_concat(ParseState&, const LineCtx&) { return Row::NoMatch; }
Row row_print_plus(ParseState&, const LineCtx&) { return Row::NoMatch; }
Row row_for_n(ParseState&, const LineCtx&) { return Row::NoMatch; }
Row row_for_c(ParseState&, const LineCtx&) { return Row::NoMatch; }
Row row_if(ParseState&, const LineCtx&) { return Row::NoMatch; }
Row row_else(ParseState&, const LineCtx&) { return Row::NoMatch; }
Row row_bm_rand(ParseState&, const LineCtx&) { return Row::NoMatch; }
Row row_input(ParseState&, const LineCtx&) { return Row::NoMatch; }
Row row_open_key(ParseState&, const LineCtx&) { return Row::NoMatch; }
Row row_die_key(ParseState&, const LineCtx&) { return Row::NoMatch; }
Row row_key_read(ParseState&, const LineCtx&) { return Row::NoMatch; }
Row row_bm_bare(ParseState&, const LineCtx&) { return Row::NoMatch; }
Row row_wait(ParseState&, const LineCtx&) { return Row::NoMatch; }
Row row_assign(ParseState&, const LineCtx&) { return Row::NoMatch; }
Row row_bad_var_name(ParseState&, const LineCtx&) { return Row::NoMatch; }

// The form functions return none() whatever the text, number or flag they are given. The
// distinction matters in classify_lines: a result with neither node nor error gets the general
// unrecognised-line message, while one with an error keeps its own wording.
FormResult form_print_fixed(std::string_view, int) { return FormResult::none(); }
FormResult form_print_concat(std::string_view, int) { return FormResult::none(); }
FormResult form_for_n(std::string_view, int) { return FormResult::none(); }
FormResult form_for_c(std::string_view, int) { return FormResult::none(); }
FormResult form_if(std::string_view, int) { return FormResult::none(); }
FormResult form_wait(std::string_view, int) { return FormResult::none(); }
FormResult form_input(std::string_view, int) { return FormResult::none(); }
FormResult form_key_read(std::string_view, int) { return FormResult::none(); }
FormResult form_assign(std::string_view, int, bool) { return FormResult::none(); }
// nullopt means there is no Concat at all, which a caller can tell apart from a Concat without
// parts.
std::optional<Concat> parse_concat_parts(std::string_view) { return std::nullopt; }
// An empty optional differs from an optional holding an empty string: it tests false, and that is
// the answer for every name.
std::optional<std::string> name_reserved(std::string_view) { return std::nullopt; }

}  // namespace kiv
