#include "core/interp/plan.h"
#include "core/interp/statements.h"

namespace kiv {

std::optional<std::string> join_concat(const std::vector<PartPlan>& parts, const Env& env, std::string& out) {
  Value v;
  for (const PartPlan& p : parts) {
    if (!p.name) {
      out += p.text;
      continue;
    }
    if (!env.get(p.name, v)) return p.text;
    out += display_form(v);
  }
  return std::nullopt;
}

}  // namespace kiv
