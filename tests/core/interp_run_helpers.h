// Running small programs in tests and reading what they left behind.
#pragma once

#include <string>
#include <string_view>

#include "core/interp/run.h"

namespace kiv::testing {

inline RunResult run_program(std::string_view body, const RunExtras* extras = nullptr) {
  return run_kiv("/being/\n" + std::string(body), extras);
}

// The variable's literal form, or "(undefined)".
inline std::string var_of(const RunResult& r, std::string_view name) {
  Value v;
  return r.env->get(name, v) ? literal_form(v) : "(undefined)";
}

// The single diagnostic's message, "" when there is none.
inline std::string error_of(const RunResult& r) {
  if (r.errors.empty()) return "";
  if (r.errors.size() > 1) return "(" + std::to_string(r.errors.size()) + " diagnostics) " + r.errors[0].message;
  return r.errors[0].message;
}

inline std::string printed(const RunResult& r) {
  std::string out;
  for (const OutputEntry& e : *r.output) out += e.text + "\n";
  return out;
}

}  // namespace kiv::testing
