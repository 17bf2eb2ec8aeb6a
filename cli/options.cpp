/*
 * Reads the arguments in one pass from left to right and stops at the first error. Rules that
 * involve several options are checked after the pass, so the order of the options does not matter
 * to them.
 */
#include "cli/options.h"

namespace kiv::cli {

std::optional<Options> parse_args(const std::vector<std::string>& args, std::string& error) {
  Options o;
  bool have_file = false;
  bool options_done = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // A lone "-" is too short to be an option and counts as the file name, as does any argument
    // after "--".
    bool is_option = !options_done && a.size() > 1 && a[0] == '-';
    if (!is_option) {
      if (have_file) {
        error = "only one program file can be run: " + a;
        return std::nullopt;
      }
      o.file = a;
      have_file = true;
    } else if (a == "--") {
      options_done = true;
    } else if (a == "--json") {
      o.json = true;
    } else if (a == "--trace") {
      o.trace = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--click") {
      if (i + 1 == args.size()) {
        error = "--click needs a button name";
        return std::nullopt;
      }
      // The next argument is taken as it stands, so "--click --json" names a button "--json" and
      // does not switch JSON on.
      o.clicks.push_back(args[++i]);
    } else {
      error = "unknown option: " + a;
      return std::nullopt;
    }
  }
  // Help needs no file, so it returns before those checks; an unknown option has already failed
  // above.
  if (o.help) return o;
  if (!have_file) {
    error = "no program file given";
    return std::nullopt;
  }
  // Clicks are reported in the JSON object only; in the console they would
  // have nowhere to go.
  if (!o.clicks.empty() && !o.json) {
    error = "--click needs --json";
    return std::nullopt;
  }
  return o;
}

std::string usage() {
  return "usage: kiv-run [--trace] FILE\n"
         "       kiv-run --json [--trace] [--click NAME]... FILE\n"
         "Runs a KIV program (.ikv). Exit status: 0 no diagnostics, 1 diagnostics,\n"
         "2 the file cannot be read or the command line is wrong.\n"
         "--trace writes \"→ LINE\" to standard error before each statement runs;\n"
         "with --json it adds the key \"trace\", the list of those lines.\n";
}

}  // namespace kiv::cli
