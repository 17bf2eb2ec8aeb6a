// Hints: what a learner should change, for the mistakes beginners make.
//
// Every host shows the same hints: the console after its diagnostics, the
// JSON report as "hints", the editor in its tooltips, output and gutter. A
// hint belongs to a diagnostic's line, or stands alone for code that runs
// but surely does not do what was meant (a condition loop over a number).
// A hint that shows a corrected line is only given when that line parses.
#pragma once

#include <string_view>
#include <vector>

#include "core/model/errors.h"

namespace kiv {

// The hints for a program and the diagnostics it gave, each with the line
// where it stands (a run's failure placed by located_errors). At most one
// hint per line, in the order of the diagnostics, then the lone ones.
std::vector<Hint> find_hints(std::string_view source, const std::vector<Diagnostic>& located);

}  // namespace kiv
