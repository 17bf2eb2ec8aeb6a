// The one-call run and the handler primitive. Every fault that is not a
// learner message is caught here and becomes the runtime-failure message.
// Its diagnostic names no line; the line of the statement that failed
// travels beside it.
#include "core/interp/run.h"

#include "core/interp/exec.h"
#include "core/interp/guarded.h"
#include "core/interp/session.h"
#include "core/model/messages.h"

namespace kiv {

RunResult empty_run_result() {
  return RunResult{std::make_shared<OutputList>(), {},
                   std::make_shared<ButtonList>(), std::make_shared<Env>(),
                   std::make_shared<MoveList>(),   std::make_shared<PopupList>()};
}

Diagnostic runtime_failure_diagnostic(std::string_view what) { return {-1, msg::runtime_error(what)}; }

std::vector<Diagnostic> located_errors(const RunResult& r) {
  std::vector<Diagnostic> out = r.errors;
  if (r.failure_line && *r.failure_line > 0)
    for (Diagnostic& d : out)
      if (d.line <= 0) d.line = *r.failure_line;
  return out;
}

RunResult run_kiv(std::string_view source, const RunExtras* extras) {
  Session session(extras ? *extras : RunExtras{});
  return session.run(source);
}

std::optional<std::string> run_handler(const NodeList& statements, const EnvPtr& env, const OutputListPtr& output,
                                       const ButtonListPtr& buttons, ButtonListPtr registry, MoveListPtr moves,
                                       PopupListPtr popups, RunControl* control, FailurePoint* failure) {
  FailurePoint at;
  Message m = guarded([&] {
    return run_nodes(statements, env, output, buttons, std::move(registry), std::move(moves), std::move(popups),
                     control, &at);
  });
  if (m && failure) *failure = std::move(at);
  return m;
}

}  // namespace kiv
