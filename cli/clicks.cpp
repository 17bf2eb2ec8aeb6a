/*
 * Runs the named handlers through one session and gives a stopped handler the same interrupt text
 * that a stopped run gets.
 */
#include "cli/clicks.h"

#include "cli/run_program.h"

namespace kiv::cli {

std::vector<ClickOutcome> run_clicks(Session& session, const std::vector<std::string>& names) {
  std::vector<ClickOutcome> out;
  out.reserve(names.size());
  for (const std::string& n : names) {
    ClickOutcome c{n, session.click(n)};
    if (c.handler.stopped) c.handler.error = INTERRUPTED;
    out.push_back(std::move(c));
  }
  return out;
}

}  // namespace kiv::cli
