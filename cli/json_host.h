// kiv-run --json: runs a program silently (input prompts go to standard
// error), runs the requested click handlers when the run had no diagnostics,
// and prints the whole result as one JSON object on standard output.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kiv::cli {

// Returns the exit status: 0 when the run had no diagnostics, 1 otherwise.
int run_json(std::string_view source, const std::vector<std::string>& clicks);

}  // namespace kiv::cli
