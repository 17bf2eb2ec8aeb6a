// Functions and the inline parser (not yet recognised).
#include "core/parser/forms.h"
#include "core/parser/rows.h"

namespace kiv {

Row row_func_def(ParseState&, const LineCtx&) { return Row::NoMatch; }
Row row_func_call(ParseState&, const LineCtx&) { return Row::NoMatch; }
FormResult parse_inline_stmt(std::string_view, int, bool, const ImportedLibs&) { return FormResult::none(); }

}  // namespace kiv
