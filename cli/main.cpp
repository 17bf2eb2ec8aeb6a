// kiv-run: the console runner, the headless face of the language core. Tests,
// benchmarks and teachers' scripts use it; see README.md for its contract.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/console_host.h"
#include "cli/json_host.h"
#include "cli/options.h"
#include "cli/source_file.h"
#include "python/lazy_bridge.h"

namespace {

constexpr int kExitUnreadable = 2;

void say(std::FILE* to, const std::string& text) { std::fwrite(text.data(), 1, text.size(), to); }

}  // namespace

int main(int argc, char** argv) {
  using namespace kiv::cli;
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

  SourceFile source = read_program(options->file);
  if (!source.text) {
    say(stderr, "kiv-run: " + source.reason + "\n");
    return kExitUnreadable;
  }

  kiv::python::install_on_demand();  // plug-in libraries; Python is loaded only when one is imported
  return options->json ? run_json(*source.text, options->clicks, options->trace)
                       : run_console(*source.text, options->trace);
}
