/*
 * Builds the variable rows a pause shows and compares two such snapshots. Rows are sorted by name,
 * and changed_rows relies on that order to walk both lists once.
 */
#include "core/debug/variables.h"

#include <algorithm>
#include <utility>

namespace kiv {

namespace {

// Null for the values the view leaves out.
const char* kind_name(const Value& v) {
  if (v.is_int()) return "整数";
  if (v.is_decimal()) return "小数";
  if (v.is_text()) return "文字";
  if (v.is_list()) return "列表";
  if (v.is_flag()) return "真假";
  return nullptr;
}

}  // namespace

VariableSnapshot snapshot_variables(const Env& env) {
  std::vector<std::pair<std::string, Value>> vars = env.variables();
  VariableSnapshot rows;
  rows.reserve(vars.size());
  for (auto& [name, value] : vars) {
    if (name.empty() || name[0] == '_') continue;
    const char* kind = kind_name(value);
    // Values of a kind without a name here get no row.
    if (!kind) continue;
    rows.push_back({std::move(name), display_form(value), kind});
  }
  std::sort(rows.begin(), rows.end(), [](const VariableRow& a, const VariableRow& b) { return a.name < b.name; });
  return rows;
}

// With a=1, c=2 before and a=1, b=5, c=3 now, the result is false, true, true: a new name counts
// as changed. A name that has disappeared is not reported.
std::vector<bool> changed_rows(const VariableSnapshot& before, const VariableSnapshot& now) {
  std::vector<bool> changed(now.size(), true);
  auto old = before.begin();
  for (size_t i = 0; i < now.size(); ++i) {
    while (old != before.end() && old->name < now[i].name) ++old;
    if (old != before.end() && old->name == now[i].name) changed[i] = !(*old == now[i]);
  }
  return changed;
}

}  // namespace kiv
