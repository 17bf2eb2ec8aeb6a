// kiv-run --json: runs a program silently (input prompts go to standard
// error), runs the requested click handlers when the run had no diagnostics,
// and prints the whole result as one JSON object on standard output. With
// `trace` the object also has "trace": the line of every statement run, the
// program's and then the clicks', in order. With `file` (several programs
// in one call) the object also names its program under "file".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kiv::cli {

// Returns the exit status: 0 when the run had no diagnostics, 1 otherwise.
int run_json(std::string_view source, const std::vector<std::string>& clicks, bool trace,
             const std::string* file = nullptr);

}  // namespace kiv::cli
