// The interpreter's entry points: run a whole program, or run one event
// handler against the environment and button list kept from a run.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/model/env.h"
#include "core/model/errors.h"
#include "core/model/records.h"

namespace kiv {

// The six results of a run, in this order.
struct RunResult {
  OutputListPtr output;
  std::vector<Diagnostic> errors;
  ButtonListPtr buttons;
  EnvPtr env;
  MoveListPtr moves;
  PopupListPtr popups;
};

// What the host adds to a run's environment: its callbacks, and any further
// entries (an entry named "ver" replaces the version).
struct RunExtras {
  HostCallbacks callbacks;
  std::vector<std::pair<std::string, Value>> values;
};

// Parses and runs a program. Never throws for program faults; a library
// record that cannot become a node throws ParseFailure (see libs/registry.h).
RunResult run_kiv(std::string_view source, const RunExtras* extras = nullptr);

// Runs a click or touch handler. A null registry means the button list; null
// move or popup lists are replaced by fresh ones whose contents are dropped.
// Returns the message that ended the handler, or nothing.
std::optional<std::string> run_handler(const NodeList& statements, const EnvPtr& env, const OutputListPtr& output,
                                       const ButtonListPtr& buttons, ButtonListPtr registry = nullptr,
                                       MoveListPtr moves = nullptr, PopupListPtr popups = nullptr);

// Console interrupt (Ctrl+C): a console host calls request_interrupt from its
// signal handler; the run then ends with "用户中断 (Ctrl+C)". The flag stays
// set until the host clears it. run_handler does not catch the interrupt: it
// leaves run_handler as RunInterrupted.
struct RunInterrupted : std::exception {
  const char* what() const noexcept override { return "用户中断 (Ctrl+C)"; }
};
void request_interrupt();
void clear_interrupt();
bool interrupt_requested();

}  // namespace kiv
