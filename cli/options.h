// Command line of kiv-run.
//
//   kiv-run [--trace] PATH...                          run like a console host
//   kiv-run --json [--trace] [--click NAME]... PATH...  print each run's result as JSON
//   kiv-run --check LESSON.md [--json] [--csv FILE] PATH...  check programs against a lesson
//
// A PATH is a program or a folder, which stands for the .ikv programs in it,
// sorted by name. Options may stand before or after the paths; "--" ends the
// options, so a file whose name begins with "-" can still be run.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kiv::cli {

struct Options {
  bool json = false;
  bool help = false;
  bool trace = false;                 // the line of every statement, before it runs
  std::vector<std::string> clicks;    // in the order given
  std::vector<std::string> paths;     // programs and folders, in the order given
  std::optional<std::string> lesson;  // --check: the lesson file
  std::optional<std::string> csv;     // --check: where the table goes too
};

// The options, or nullopt with a one-line reason in `error`.
std::optional<Options> parse_args(const std::vector<std::string>& args, std::string& error);

std::string usage();

}  // namespace kiv::cli
