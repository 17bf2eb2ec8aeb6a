// kiv-run --check LESSON.md PATH...: every program against a lesson's
// checks, many at once, for a teacher: one line per program ("✅ name" or
// "❌ name: why"), then the total; or the same table as JSON, and as CSV
// for a spreadsheet.
#pragma once

#include <string>
#include <vector>

#include "cli/options.h"

namespace kiv::cli {

// Returns the exit status: 0 every program passed, 1 some did not, 2 the
// lesson (or the CSV file) could not be used.
int check_class(const Options& options, const std::vector<std::string>& programs);

}  // namespace kiv::cli
