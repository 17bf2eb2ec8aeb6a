// The interpreter's results and entry points. A host runs programs and
// their handlers through a Session (session.h); run_kiv is the one-call form
// for a program that needs nothing afterwards.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/interp/failure.h"
#include "core/interp/run_control.h"
#include "core/model/env.h"
#include "core/model/errors.h"
#include "core/model/records.h"

namespace kiv {

// The six results of a run, in this order, and whether it was stopped from
// outside (then `errors` holds only what came before the stop).
struct RunResult {
  OutputListPtr output;
  std::vector<Diagnostic> errors;
  ButtonListPtr buttons;
  EnvPtr env;
  MoveListPtr moves;
  PopupListPtr popups;
  bool stopped = false;
  // The line of the statement whose runtime failure ended the run, when one
  // did. The failure's diagnostic in `errors` keeps line -1 all the same:
  // hosts place it with located_errors.
  std::optional<int> failure_line = std::nullopt;
};

// The diagnostics as the learner reads them: the runtime failure at the
// line of the statement that ended the run, when that line is known.
std::vector<Diagnostic> located_errors(const RunResult& r);

// A result with every list present and empty: a run that did nothing.
RunResult empty_run_result();

// The diagnostic of a run that failed outside the program's own faults
// (an escaped exception, a thread that could not start): "运行时错误: {what}".
Diagnostic runtime_failure_diagnostic(std::string_view what);

// What the host adds to a run's environment: its callbacks, and any further
// entries (an entry named "ver" replaces the version).
struct RunExtras {
  HostCallbacks callbacks;
  std::vector<std::pair<std::string, Value>> values;
};

// Parses and runs a program in a session of its own. Never throws.
RunResult run_kiv(std::string_view source, const RunExtras* extras = nullptr);

// Runs a statement list against state kept from a run, with the given lists
// (a null registry means the button list; null move or popup lists are
// replaced by fresh ones whose contents are dropped). The primitive under a
// session's handlers. Returns the message that ended the list, or nothing; a
// stop of `control` leaves as RunInterrupted. With a message, `failure` (if
// given) receives the line of the statement that failed and what the
// message is about.
std::optional<std::string> run_handler(const NodeList& statements, const EnvPtr& env, const OutputListPtr& output,
                                       const ButtonListPtr& buttons, ButtonListPtr registry = nullptr,
                                       MoveListPtr moves = nullptr, PopupListPtr popups = nullptr,
                                       RunControl* control = nullptr, FailurePoint* failure = nullptr);

}  // namespace kiv
