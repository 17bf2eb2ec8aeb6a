#include "core/debug/variables.h"

#include <algorithm>
#include <utility>

#include "core/model/records.h"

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

// Entries the runtime keeps beside the program's variables: the version it
// starts every run with (while the program has not changed it) and the
// highlight switch.
bool is_internal(const std::string& name, const Value& value) {
  if (name.empty() || name[0] == '_' || name == "botlight") return true;
  return name == "ver" && value.is_text() && value.text() == KIV_VERSION;
}

}  // namespace

VariableSnapshot snapshot_variables(const Env& env) {
  std::vector<std::pair<std::string, Value>> vars = env.variables();
  VariableSnapshot rows;
  rows.reserve(vars.size());
  for (auto& [name, value] : vars) {
    if (is_internal(name, value)) continue;
    const char* kind = kind_name(value);
    if (!kind) continue;
    rows.push_back({std::move(name), str_form(value), kind});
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
