// The statement executor: walks a tree and carries out each statement
// against the run's environment and lists. It returns nothing on success and
// the first learner-facing message otherwise; that message ends the whole
// run, however deep in loops, branches and calls it arose.
//
// Faults that are not messages (a broken key callback or library executor,
// an undecidable comparison, nesting beyond the limits) throw and are turned
// into the runtime-failure diagnostic by the entry points in run.h; a stop
// requested through the run's control throws RunInterrupted.
#pragma once

#include "core/interp/failure.h"
#include "core/interp/run_control.h"
#include "core/model/env.h"
#include "core/model/node.h"
#include "core/model/records.h"

namespace kiv {

// Nested function calls beyond this end the run with the runtime failure.
inline constexpr int kMaxCallDepth = 200;

// Runs the statements in order. A null registry means the button list; a
// registry that is another list receives new records as well. Null move or
// popup lists are replaced by fresh ones whose contents are dropped. A null
// control is one that is never stopped and has no observer.
//
// When a statement's message or failure ends the list, `failure` (if given)
// receives that statement's line: the innermost one, so a failure in a
// function body or a loop names the body's statement, not the call or the
// loop head; and what the message is about (a thrown failure is about
// nothing code tells apart). It is left alone otherwise.
Message run_nodes(const NodeList& statements, const EnvPtr& env, const OutputListPtr& output,
                  const ButtonListPtr& buttons, ButtonListPtr registry = nullptr, MoveListPtr moves = nullptr,
                  PopupListPtr popups = nullptr, RunControl* control = nullptr, FailurePoint* failure = nullptr);
// The same for a single statement.
Message run_nodes(const NodePtr& statement, const EnvPtr& env, const OutputListPtr& output,
                  const ButtonListPtr& buttons, ButtonListPtr registry = nullptr, MoveListPtr moves = nullptr,
                  PopupListPtr popups = nullptr);

}  // namespace kiv
