// Evaluation of KIV expressions: conditions of `if` and conditional `for`,
// a counted `for`'s variable count and function-call arguments.
//
// Nothing here reports a program fault by throwing: a result is a value or a
// learner-facing message (without a catalogue pair; the caller adds one
// where it wants). The one exception is an equality between a numeric text
// and a list, which cannot be decided and throws RuntimeFailure.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/interp/failure.h"
#include "core/interp/plan.h"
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

// Evaluates an expression text. kivif_ok switches the `or`, `and`, `>`, `<`,
// `>=` and `<=` operators on or off; without it the environment's `kiv-if`
// switch decides. Compiles the text on every call: the executor evaluates
// the plans kept on its nodes instead.
EvalResult eval_expr(std::string_view expr, const Env& env, std::optional<bool> kivif_ok = std::nullopt);

// Evaluates a compiled expression with the switch already settled.
EvalResult evaluate(const SubExpr& expr, const Env& env, bool kivif);

// Where evaluate_ref keeps what it cannot point to: a computed value, or the
// message of a failure.
struct EvalSlot {
  std::optional<Value> owned;
  Message message;
  // The result as a value of its own, moved out of the slot when it is there.
  Value take(const Value* result) {
    if (owned && result == &*owned) return std::move(*owned);
    return *result;
  }
};

// Evaluates without copying what it need not: a literal, and a variable of an
// environment that is not shared, are returned where they are; any other
// result is kept in the slot. Null, with the slot's message set, on failure.
// The pointer is valid until the environment or the slot next changes.
// Conditions and comparisons, which only look at their operands, use this.

// evaluate_ref for everything but a literal and a defined variable.
const Value* evaluate_compound(const Expr& e, const Env& env, bool kivif, EvalSlot& slot);

// Sums and products (Expr::Op::Arith), into the slot. Dividing by 0 throws
// RuntimeFailure.
const Value* evaluate_arith(const Expr& e, const Env& env, bool kivif, EvalSlot& slot);

// Literals and variables, the operands of nearly every condition, are
// answered here without a call.
inline const Value* evaluate_ref(const SubExpr& expr, const Env& env, bool kivif, EvalSlot& slot) {
  const Expr& e = expr.get();
  if (e.op == Expr::Op::Const) return &e.value;
  if (e.op == Expr::Op::Var)
    if (const Value* v = env.read(e.name, slot.owned)) return v;
  return evaluate_compound(e, env, kivif, slot);
}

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
