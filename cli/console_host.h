// kiv-run FILE: runs a program like a console host. Printed lines go to
// standard output as they are printed, coloured only when standard output is
// a terminal; input statements read standard input; the diagnostics follow on
// standard error once the run has ended. With `trace`, "→ {line}" goes to
// standard error before each statement.
#pragma once

#include <string_view>

namespace kiv::cli {

// Returns the exit status: 0 without diagnostics, 1 with.
int run_console(std::string_view source, bool trace);

}  // namespace kiv::cli
