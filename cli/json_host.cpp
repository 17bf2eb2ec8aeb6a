/*
 * Runs one program and its clicks in a single session, gathers the results in memory and writes
 * them as one line of JSON at the end.
 */
#include "cli/json_host.h"

#include <cstdio>

#include "cli/clicks.h"
#include "cli/interrupt.h"
#include "cli/json_report.h"
#include "cli/run_program.h"
#include "cli/trace.h"
#include "core/hints/hints.h"
#include "core/interp/console_io.h"

namespace kiv::cli {

int run_json(std::string_view source, const std::vector<std::string>& clicks, bool trace, const std::string* file) {
  RunExtras extras;
  extras.callbacks.input = [](const std::string& prompt) { return read_input_line(stderr, prompt); };

  std::vector<int> lines;
  LineTrace tracer([&lines](int line) { lines.push_back(line); });
  // Declared after the tracer and its line list, so it is destroyed before them; the interrupt
  // route, which refers to the session, goes first of all.
  Session session(std::move(extras));
  InterruptRoute interrupts(session);
  if (trace) session.set_observer(&tracer);
  RunResult result = run_program(session, source);
  std::vector<ClickOutcome> outcomes;
  // After a failed run the outcomes stay empty, even if clicks were asked for.
  if (result.errors.empty()) outcomes = run_clicks(session, clicks);

  // Texts typed at an input prompt may hold malformed UTF-8; they are shown
  // with U+FFFD rather than failing the whole report.
  nlohmann::json report = report_json(result, outcomes, find_hints(source, located_errors(result)));
  if (trace) report["trace"] = lines;
  if (file) report["file"] = *file;
  const std::string text = report.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
  // Only the main run decides the status; click outcomes appear in the report alone.
  return result.errors.empty() ? 0 : 1;
}

}  // namespace kiv::cli
