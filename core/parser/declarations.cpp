// Button and item declarations (not yet recognised).
#include "core/parser/rows.h"

namespace kiv {

Row row_legacy_button(ParseState&, const LineCtx&) { return Row::NoMatch; }
Row row_declaration(ParseState&, const LineCtx&) { return Row::NoMatch; }

}  // namespace kiv
