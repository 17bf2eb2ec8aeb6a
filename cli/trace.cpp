/*
 * Formats one line of the trace; the caller decides where it goes.
 */
#include "cli/trace.h"

namespace kiv::cli {

std::string trace_line(int line) { return "→ " + std::to_string(line) + "\n"; }

}  // namespace kiv::cli
