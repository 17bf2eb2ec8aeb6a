// A context for running one statement form or the statement table alone, as
// the parser would run it on a line of its own or inside a line.
#pragma once

#include "core/parser/forms.h"

namespace kiv::testing {

inline StatementCtx on_line(int line, const Imports& imports) { return {line, Where::TopLevel, imports}; }
inline StatementCtx inside_line(int line, const Imports& imports) { return {line, Where::Inline, imports}; }

inline const Imports& no_imports() {
  static const Imports none;
  return none;
}

inline StatementCtx on_line(int line) { return on_line(line, no_imports()); }
inline StatementCtx inside_line(int line) { return inside_line(line, no_imports()); }

}  // namespace kiv::testing
