// Command line of kiv-run.
//
//   kiv-run [--trace] FILE                          run like a console host
//   kiv-run --json [--trace] [--click NAME]... FILE  print the run result as JSON
//
// Options may stand before or after FILE; "--" ends the options, so a file
// whose name begins with "-" can still be run.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kiv::cli {

struct Options {
  bool json = false;
  bool help = false;
  bool trace = false;  // the line of every statement, before it runs
  std::vector<std::string> clicks;  // in the order given
  std::string file;
};

// The options, or nullopt with a one-line reason in `error`.
std::optional<Options> parse_args(const std::vector<std::string>& args, std::string& error);

std::string usage();

}  // namespace kiv::cli
