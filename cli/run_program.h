// The run as kiv-run sees it: run_kiv with the host's extras, where a failure
// the interpreter does not turn into a diagnostic itself (a plug-in record
// that breaks the parse) becomes one diagnostic without a line, as the
// editor's run worker reports it.
#pragma once

#include <string>
#include <string_view>

#include "core/interp/run.h"

namespace kiv::cli {

RunResult run_program(std::string_view source, const RunExtras& extras);

// "[第 {ln} 行] {message}", or the bare message for line -1 or 0.
std::string format_diagnostic(const Diagnostic& d);

}  // namespace kiv::cli
