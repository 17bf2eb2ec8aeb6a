// kiv-run: the console runner, the headless face of the language core. Tests,
// benchmarks and teachers' scripts use it; see README.md for its contract.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/class_check.h"
#include "cli/console_host.h"
#include "cli/interrupt.h"
#include "cli/json_host.h"
#include "cli/options.h"
#include "cli/say.h"
#include "cli/source_file.h"
#include "python/lazy_bridge.h"

namespace {

using namespace kiv::cli;

// One program as kiv-run always ran it; `several` when it is one of many.
int run_one(const Options& o, const std::string& path, bool several) {
  SourceFile source = read_program(path);
  if (!source.text) {
    say(stderr, "kiv-run: " + source.reason + "\n");
    return kExitUnreadable;
  }
  if (!source.notice.empty()) say(stderr, "kiv-run: " + source.notice + "\n");
  if (o.json) return run_json(*source.text, o.clicks, o.trace, several ? &path : nullptr);
  if (several) say(stdout, "== " + path + " ==\n");
  return run_console(*source.text, o.trace);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  std::optional<Options> options = parse_args(args, error);
  if (!options) {
    say(stderr, "kiv-run: " + error + "\n" + usage());
    return kExitUnreadable;
  }
  if (options->help) {
    say(stdout, usage());
    return 0;
  }

  kiv::python::install_on_demand();  // plug-in libraries; Python is loaded only when one is imported
  const std::vector<std::string> programs = program_paths(options->paths);
  if (options->lesson) return check_class(*options, programs);
  // The worst status wins: unreadable (2) over diagnostics (1) over clean.
  int status = 0;
  for (const std::string& p : programs) {
    if (interrupted_before()) break;
    status = std::max(status, run_one(*options, p, programs.size() > 1));
  }
  return status;
}
