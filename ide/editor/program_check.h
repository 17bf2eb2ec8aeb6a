// The whole program checked with the real parser, as the editor does once
// typing pauses: every diagnostic the parser finds, by line.
#pragma once

#include <vector>

#include <QString>

#include "core/hints/expression_checks.h"
#include "core/model/errors.h"

namespace kiv::ide {

// Nothing but white space: nothing to check or colour yet.
bool is_blank(const QString& text);

// The parser's diagnostics, sorted by line. None for a blank text (there is
// nothing to check yet) and none when parsing fails outright: a plug-in
// library may throw while the text is parsed.
std::vector<Diagnostic> check_program(const QString& text);

// The same check, with the warnings of the program's expressions, on every
// line the parser read even when other lines have diagnostics.
struct ProgramCheck {
  std::vector<Diagnostic> errors;
  std::vector<ExpressionWarning> warnings;
};
ProgramCheck check_program_fully(const QString& text);

}  // namespace kiv::ide
