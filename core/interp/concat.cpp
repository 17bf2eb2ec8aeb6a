/*
 * Builds a text from planned parts, copying unnamed ones and reading named ones from the
 * environment.
 */
#include "core/interp/plan.h"
#include "core/interp/statements.h"

namespace kiv {

std::optional<std::string> join_concat(const std::vector<PartPlan>& parts, const Env& env, std::string& out) {
  std::optional<Value> copy;
  for (const PartPlan& p : parts) {
    if (!p.name) {
      out += p.text;
      continue;
    }
    const Value* v = env.read(p.name, copy);
    // The caller gets this part's text; `out` keeps what was joined before.
    if (!v) return p.text;
    if (v->is_text())
      out += v->text();
    else
      append_display_form(out, *v);
  }
  return std::nullopt;
}

}  // namespace kiv
