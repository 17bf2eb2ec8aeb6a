// Evaluating KIV expressions outside a statement: a text, compiled and
// evaluated at once (for hosts and tests), and the equality of `=`.
//
// Nothing here reports a program fault by throwing: a result is a value or a
// learner-facing message (without a catalogue pair; the caller adds one
// where it wants). Division by 0, nesting beyond the limit and an equality
// between a numeric text and a list throw RuntimeFailure.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/interp/failure.h"
#include "core/model/env.h"
#include "core/model/value.h"

namespace kiv {

struct [[nodiscard]] EvalResult {
  Value value;
  Message message;
  bool ok() const { return !message; }
  static EvalResult of(Value v) { return {std::move(v), std::nullopt}; }
  static EvalResult fail(std::string m) { return {Value(), std::move(m)}; }
};

// Evaluates an expression text as a condition reads it. kivif_ok switches the
// `or`, `and`, `>`, `<`, `>=` and `<=` operators on or off; without it the
// environment's `kiv-if` switch decides. Compiles the text on every call:
// statements evaluate the plans kept on their nodes instead.
EvalResult eval_expr(std::string_view expr, const Env& env, std::optional<bool> kivif_ok = std::nullopt);

// The switch as the environment has it.
inline bool kivif_switch(const Env& env) {
  if (!env.state_lock) return env.kivif;
  auto g = env.guard();
  return env.kivif;
}

// Equality of `=`: a numeric text equals the number it reads as.
bool smart_eq(const Value& a, const Value& b);
bool smart_neq(const Value& a, const Value& b);

}  // namespace kiv
