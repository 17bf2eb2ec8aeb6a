// The whole program checked with the real parser, as the editor does once
// typing pauses: every diagnostic the parser finds, by line.
#pragma once

#include <vector>

#include <QString>

#include "core/model/errors.h"

namespace kiv::ide {

// Nothing but white space: nothing to check or colour yet.
bool is_blank(const QString& text);

// The parser's diagnostics, sorted by line. None for a blank text (there is
// nothing to check yet) and none when parsing fails outright: a plug-in
// library may throw while the text is parsed.
std::vector<Diagnostic> check_program(const QString& text);

}  // namespace kiv::ide
