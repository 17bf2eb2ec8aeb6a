/*
 * Turns the argument list into an Options value, or into a one-line reason why it cannot.
 * parse_args walks the arguments once, and option_value takes the following argument for options
 * that need one. Options may come in any order, so conflict judges their combination only after
 * the walk has ended. Flags and single values overwrite what was there, while clicks and paths
 * accumulate in the order given.
 */
#include "cli/options.h"

namespace kiv::cli {

namespace {

// The value of an option that takes one, or nullopt with the reason.
std::optional<std::string> option_value(const std::vector<std::string>& args, size_t& i, const char* needs,
                                        std::string& error) {
  // The value is whatever stands next, even if it begins with "-": in "--click --json" the button
  // name is "--json". Advancing the caller's i makes its loop go on after the value.
  if (i + 1 == args.size()) {
    error = args[i] + " needs " + needs;
    return std::nullopt;
  }
  return args[++i];
}

// Combinations that have no meaning, or an empty text when there is none.
std::string conflict(const Options& o) {
  // The first rule that matches is the one reported, so the order counts: --check with --click but
  // without --json is answered by the lesson rule, not by advice to add --json.
  if (o.paths.empty()) return "no program file given";
  // Clicks are reported in the JSON object only; in the console they would
  // have nowhere to go. A check takes its clicks from the lesson.
  if (o.lesson && !o.clicks.empty()) return "--click cannot be used with --check (the lesson names its clicks)";
  if (o.lesson && o.trace) return "--trace cannot be used with --check";
  if (o.csv && !o.lesson) return "--csv needs --check";
  if (!o.clicks.empty() && !o.json) return "--click needs --json";
  return {};
}

}  // namespace

std::optional<Options> parse_args(const std::vector<std::string>& args, std::string& error) {
  Options o;
  bool options_done = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // A lone "-" and an empty argument count as paths; after "--" everything does, a second "--"
    // included.
    bool is_option = !options_done && a.size() > 1 && a[0] == '-';
    std::optional<std::string> value;
    if (!is_option) {
      o.paths.push_back(a);
    } else if (a == "--") {
      options_done = true;
    } else if (a == "--json") {
      o.json = true;
    } else if (a == "--trace") {
      o.trace = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--click") {
      if (!(value = option_value(args, i, "a button name", error))) return std::nullopt;
      o.clicks.push_back(*value);
    } else if (a == "--check") {
      if (!(value = option_value(args, i, "a lesson file", error))) return std::nullopt;
      o.lesson = *value;
    } else if (a == "--csv") {
      if (!(value = option_value(args, i, "a file name", error))) return std::nullopt;
      o.csv = *value;
    } else {
      error = "unknown option: " + a;
      return std::nullopt;
    }
  }
  // Help skips the conflict test, so --help works without a path. An unknown option or a missing
  // value has already returned its error from the loop, even when --help stood before it.
  if (o.help) return o;
  error = conflict(o);
  if (!error.empty()) return std::nullopt;
  return o;
}

std::string usage() {
  return "usage: kiv-run [--trace] PATH...\n"
         "       kiv-run --json [--trace] [--click NAME]... PATH...\n"
         "       kiv-run --check LESSON.md [--json] [--csv FILE] PATH...\n"
         "Runs KIV programs (.ikv); a folder stands for the programs in it, by name.\n"
         "Several programs run in turn, each after a line \"== NAME ==\" (with --json:\n"
         "one JSON object per line, with the key \"file\").\n"
         "Exit status: 0 no diagnostics, 1 diagnostics, 2 a file cannot be read or\n"
         "the command line is wrong.\n"
         "--trace writes \"→ LINE\" to standard error before each statement runs;\n"
         "with --json it adds the key \"trace\", the list of those lines.\n"
         "--check runs each program against the lesson's checks: one line per\n"
         "program and a total; --json gives the table as JSON, --csv FILE writes it\n"
         "for a spreadsheet. Exit status: 0 all pass, 1 any fails, 2 the lesson is\n"
         "malformed or unreadable.\n";
}

}  // namespace kiv::cli
