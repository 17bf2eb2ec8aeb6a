// Quick shapes: the conditions and sums nearly every loop is made of (a
// variable against a literal, a counter plus one), decided once when a node
// is planned and then read without walking the expression tree. Anything
// else, and every failure, takes the general path, which also words the
// message; a quick shape only ever gives the answer the general path gives.
#pragma once

#include <cstdint>

#include "core/model/env.h"
#include "core/model/symbol.h"
#include "core/model/value.h"

namespace kiv {

struct Expr;
enum class Order { Ge, Le, Gt, Lt };

// A literal or a variable.
struct QuickOperand {
  const Value* literal = nullptr;  // into the compiled expression, which lives as long as the plan
  Sym name = nullptr;
  uint32_t index = 0;  // sym_index(name)
  // Where it is: null for a variable that is undefined. Precondition: the
  // environment is not shared.
  const Value* read(const Env& env) const { return literal ? literal : env.vars().find_at(index); }
};

struct QuickCond {
  enum class Shape { None, Equal, NotEqual, Ordering };
  Shape shape = Shape::None;
  QuickOperand left, right;
  Order order{};
};

// left op right with op one of + - *, on whole numbers.
struct QuickSum {
  char op = 0;  // 0: no quick shape
  QuickOperand left, right;
  // x = x + k or x = x - k with a whole literal k: a step of the variable
  // itself, by `step` (k or -k).
  bool steps_target = false;
  int64_t step = 0;
};

QuickCond quick_cond(const Expr& condition);
// `target` is the variable the sum is assigned to.
QuickSum quick_sum(const Expr& sum, Sym target);

// Whole numbers a decimal holds exactly (the counters of loops) are ordered
// as they are, with the result the general path's conversion gives.
inline bool exact_in_decimal(int64_t a) {
  constexpr int64_t kExact = int64_t{1} << 53;
  return a > -kExact && a < kExact;
}
// An ordering of two numbers of one kind (whole numbers, or decimals).
template <class Number>
inline bool ordered(Number a, Order op, Number b) {
  switch (op) {
    case Order::Ge: return a >= b;
    case Order::Le: return a <= b;
    case Order::Gt: return a > b;
    case Order::Lt: return a < b;
  }
  return false;
}

// Equality of `=`: a numeric text equals the number it reads as (expr.h).
bool smart_eq(const Value& a, const Value& b);

// 1 or 0, or -1 when the general path must decide. Precondition: the
// environment is not shared. Inline: a loop's condition is decided in the
// loop itself.
[[gnu::always_inline]] inline int quick_truth(const QuickCond& c, const Env& env, bool kivif) {
  const Value* left = c.left.read(env);
  const Value* right = left ? c.right.read(env) : nullptr;
  if (!right) return -1;
  const bool whole = left->is_int() && right->is_int();
  switch (c.shape) {
    case QuickCond::Shape::Equal: return whole ? left->as_int() == right->as_int() : smart_eq(*left, *right);
    case QuickCond::Shape::NotEqual: return whole ? left->as_int() != right->as_int() : !smart_eq(*left, *right);
    case QuickCond::Shape::Ordering: {
      if (!kivif || !whole) return -1;
      const int64_t a = left->as_int(), b = right->as_int();
      if (!exact_in_decimal(a) || !exact_in_decimal(b)) return -1;
      return ordered<int64_t>(a, c.order, b);
    }
    case QuickCond::Shape::None: break;
  }
  return -1;
}

// Precondition as above; false when the general path must decide.
inline bool quick_whole(const QuickSum& s, const Env& env, int64_t& out) {
  const Value* left = s.left.read(env);
  const Value* right = left ? s.right.read(env) : nullptr;
  if (!right || !left->is_int() || !right->is_int()) return false;
  const int64_t a = left->as_int(), b = right->as_int();
  switch (s.op) {
    case '+': return !__builtin_add_overflow(a, b, &out);
    case '-': return !__builtin_sub_overflow(a, b, &out);
    case '*': return !__builtin_mul_overflow(a, b, &out);
    default: return false;
  }
}

}  // namespace kiv
