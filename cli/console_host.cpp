#include "cli/console_host.h"

#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>

#include "cli/interrupt.h"
#include "cli/run_program.h"
#include "cli/trace.h"
#include "core/hints/hints.h"
#include "core/interp/color.h"
#include "core/interp/console_io.h"
#include "core/model/diagnostic_format.h"

namespace kiv::cli {

namespace {

void write_line(const std::string& text, std::optional<int> color, bool terminal) {
  const std::string line = terminal ? Color::apply(text, color) : text;
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  // Each line leaves the moment it is printed, also into a pipe: a wait or a
  // long loop may follow, and whoever reads the output sees it live.
  std::fflush(stdout);
}

void write_error_line(const std::string& text) {
  const std::string line = text + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

int run_console(std::string_view source, bool trace) {
  const bool terminal = ::isatty(STDOUT_FILENO) == 1;
  RunExtras extras;
  extras.callbacks.print = [terminal](const std::string& text, std::optional<int> color) {
    write_line(text, color, terminal);
  };
  extras.callbacks.input = [](const std::string& prompt) { return read_input_line(stdout, prompt); };

  // Standard error is unbuffered, and printed lines are flushed as they go:
  // a terminal shows each traced line just before what its statement prints.
  LineTrace tracer([](int line) {
    const std::string text = trace_line(line);
    std::fwrite(text.data(), 1, text.size(), stderr);
  });
  Session session(std::move(extras));
  InterruptRoute interrupts(session);
  if (trace) session.set_observer(&tracer);
  RunResult result = run_program(session, source);

  std::fflush(stdout);
  const std::vector<Diagnostic> located = located_errors(result);
  for (const Diagnostic& d : located) write_error_line(format_diagnostic(d));
  for (const Hint& h : find_hints(source, located)) write_error_line(format_hint(h));
  return result.errors.empty() ? 0 : 1;
}

}  // namespace kiv::cli
