/*
 * A stopped run gains a diagnostic here, so its exit status becomes 1.
 */
#include "cli/run_program.h"

namespace kiv::cli {

RunResult run_program(Session& session, std::string_view source) {
  RunResult r = session.run(source);
  if (r.stopped) r.errors.push_back({-1, INTERRUPTED});
  return r;
}

}  // namespace kiv::cli
