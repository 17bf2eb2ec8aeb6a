// The lines the highlighter paints red: those the real parser reports with a
// diagnostic whose fault says the line was not understood (FaultKind::
// Unrecognised: an unrecognised button attribute or button text, an
// unrecognised statement in a function body or after a touch event, and a
// line a plug-in library claims and refuses).
#pragma once

#include <set>
#include <vector>

#include <QString>

#include "core/model/errors.h"

namespace kiv::ide {

// 1-based line numbers, from the diagnostics of a check of the text.
std::set<int> unrecognised_lines(const std::vector<Diagnostic>& diagnostics);
// The same, checking `text` first; empty when parsing fails outright.
std::set<int> unrecognised_lines(const QString& text);

}  // namespace kiv::ide
