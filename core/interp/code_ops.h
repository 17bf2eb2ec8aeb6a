// The evaluation functions the compiler puts into a Code (compile.cpp picks
// them; code_ops.cpp and code_lists.cpp define them).
#pragma once

#include <cmath>

#include "core/interp/code.h"

namespace kiv::ops {

// Leaves.
const Value* literal_value(const Code& c, Frame& f);
NumState literal_number(const Code& c, Frame& f, Num& out);
int literal_truth(const Code& c, Frame& f);
const Value* var_value(const Code& c, Frame& f);
NumState var_number(const Code& c, Frame& f, Num& out);
int var_truth(const Code& c, Frame& f);
const Value* fail_value(const Code& c, Frame& f);  // c.text is the message, c.fault its fault
const Value* too_deep_value(const Code& c, Frame& f);

// Arithmetic: a binary step (c.op on c.a and c.b) and a chain (c.kids, c.ops).
const Value* arith_value(const Code& c, Frame& f);
NumState arith_number(const Code& c, Frame& f, Num& out);
const Value* chain_value(const Code& c, Frame& f);
NumState chain_number(const Code& c, Frame& f, Num& out);
const Value* negate_value(const Code& c, Frame& f);
NumState negate_number(const Code& c, Frame& f, Num& out);

// Comparisons and logic: a truth first.
int equality_truth(const Code& c, Frame& f);
int ordering_truth(const Code& c, Frame& f);
int logic_truth(const Code& c, Frame& f);

// The value of anything that has a truth, and the truth of anything that
// has a value; the number of anything that has a value.
const Value* value_from_truth(const Code& c, Frame& f);
NumState number_from_truth(const Code& c, Frame& f, Num& out);
int truth_from_value(const Code& c, Frame& f);
NumState number_from_value(const Code& c, Frame& f, Num& out);
const Value* value_from_number(const Code& c, Frame& f);

// Reads of the stage and of chance.
const Value* coord_value(const Code& c, Frame& f);
NumState random_number(const Code& c, Frame& f, Num& out);

// Lists and texts (code_lists.cpp).
const Value* list_value(const Code& c, Frame& f);
// The elements of the list written `c`, evaluated in turn and added to
// `items`; false, with the message in the frame, when one cannot be had.
bool add_elements(const Code& c, Frame& f, List& items);
const Value* index_value(const Code& c, Frame& f);
const Value* len_value(const Code& c, Frame& f);
const Value* concat_value(const Code& c, Frame& f);

// A value as a number, or NotNumber.
[[gnu::always_inline]] inline NumState num_of(const Value& v, Num& out) {
  if (const int64_t* i = std::get_if<int64_t>(&v.v)) {
    out = Num::of(*i);
    return NumState::Ok;
  }
  if (const double* d = std::get_if<double>(&v.v)) {
    out = Num::of(*d);
    return NumState::Ok;
  }
  if (const bool* b = std::get_if<bool>(&v.v)) {
    out = Num::of(int64_t{*b ? 1 : 0});
    return NumState::Ok;
  }
  return NumState::NotNumber;
}

const Value* undefined(Frame& f, Sym name);

[[gnu::always_inline]] inline NumState var_number_inline(const Code& c, Frame& f, Num& out) {
  const Value* v = f.plain ? f.env.vars().find_at(c.slot) : var_value(c, f);
  if (!v) [[unlikely]] {
    if (f.plain) undefined(f, c.name);
    return NumState::Failed;
  }
  return num_of(*v, out);
}

[[gnu::always_inline]] inline NumState literal_number_inline(const Code& c, Frame&, Num& out) {
  if (!c.k.is_number()) return NumState::NotNumber;
  out = c.num;
  return NumState::Ok;
}

// An operand's number: a variable and a literal, most operands, are read
// here without a call.
[[gnu::always_inline]] inline NumState operand_number(const Code& k, Frame& f, Num& out) {
  if (k.number == var_number) return var_number_inline(k, f, out);
  if (k.number == literal_number) return literal_number_inline(k, f, out);
  return k.number(k, f, out);
}

using expr::BinOp;

inline const char* type_message(BinOp op) {
  return op == BinOp::Add || op == BinOp::Sub ? "加减运算仅支持数字类型" : "乘除运算仅支持数字类型";
}

inline long double wide(const Num& n) {
  return n.whole ? static_cast<long double>(n.i) : static_cast<long double>(n.d);
}

[[noreturn, gnu::cold]] void divide_by_zero(const Code& c);

// One step of arithmetic. Whole numbers stay whole while the result is whole
// and fits 64 bits; a whole quotient stays whole (8 / 2 is 4, 7 / 2 is 3.5);
// the remainder takes the sign of the divisor.
[[gnu::always_inline]] inline Num apply(BinOp op, const Num& x, const Num& y, const Code& c) {
  if (x.whole && y.whole) {
    int64_t r;
    switch (op) {
      case BinOp::Add:
        if (!__builtin_add_overflow(x.i, y.i, &r)) return Num::of(r);
        return Num::of(static_cast<double>(wide(x) + wide(y)));
      case BinOp::Sub:
        if (!__builtin_sub_overflow(x.i, y.i, &r)) return Num::of(r);
        return Num::of(static_cast<double>(wide(x) - wide(y)));
      case BinOp::Mul:
        if (!__builtin_mul_overflow(x.i, y.i, &r)) return Num::of(r);
        return Num::of(static_cast<double>(wide(x) * wide(y)));
      case BinOp::Div:
        if (y.i == 0) divide_by_zero(c);
        if (!(x.i == INT64_MIN && y.i == -1) && x.i % y.i == 0) return Num::of(x.i / y.i);
        return Num::of(static_cast<double>(wide(x) / wide(y)));
      case BinOp::Mod: {
        if (y.i == 0) divide_by_zero(c);
        if (y.i == -1) return Num::of(int64_t{0});
        int64_t m = x.i % y.i;
        if (m != 0 && ((m < 0) != (y.i < 0))) m += y.i;
        return Num::of(m);
      }
      default: break;
    }
    return Num::of(int64_t{0});
  }
  const double a = x.real(), b = y.real();
  switch (op) {
    case BinOp::Add: return Num::of(a + b);
    case BinOp::Sub: return Num::of(a - b);
    case BinOp::Mul: return Num::of(a * b);
    case BinOp::Div:
      if (b == 0) divide_by_zero(c);
      return Num::of(a / b);
    case BinOp::Mod: {
      if (b == 0) divide_by_zero(c);
      double m = std::fmod(a, b);
      if (m != 0 && ((m < 0) != (b < 0))) m += b;
      return Num::of(m);
    }
    default: break;
  }
  return Num::of(0.0);
}

// A number over a number of its kind is written in place.
[[gnu::always_inline]] inline void store_number(Value& target, const Num& r) {
  if (r.whole) {
    if (int64_t* i = std::get_if<int64_t>(&target.v)) {
      *i = r.i;
      return;
    }
  } else if (double* d = std::get_if<double>(&target.v)) {
    *d = r.d;
    return;
  }
  target = r.whole ? Value(r.i) : Value(r.d);
}

// A variable or numeric literal operand of a plain step, read without a
// call: false when it is no number here (the step's own call says why).
[[gnu::always_inline]] inline bool plain_leaf(const Code& k, const Frame& f, Num& out) {
  if (k.value != var_value) {
    out = k.num;
    return true;
  }
  const Value* v = f.plain ? f.env.vars().find_at(k.slot) : nullptr;
  return v && num_of(*v, out) == NumState::Ok;
}

// The number of a plain step's operand or of a plain step itself, without
// a call: false when an operand is no number here.
[[gnu::always_inline]] inline bool plain_number(const Code& k, const Frame& f, Num& out) {
  if (!k.plain_step) return plain_leaf(k, f, out);
  Num x, y;
  if (!plain_leaf(*k.a, f, x) || !plain_leaf(*k.b, f, y)) return false;
  out = apply(k.op, x, y, k);
  return true;
}

// The number of `k`. One step over names and numbers (the `v * dt` of
// `x = x + v * dt`, the `n + 1` of an argument), or a step over such steps
// (the whole `x + v * dt`), is worked out here, without a call; anything
// else by its own function, which also says why an operand is no number.
[[gnu::always_inline]] inline NumState number_in_place(const Code& k, Frame& f, Num& out) {
  if (k.plain_step || k.shallow_step) {
    Num x, y;
    if (plain_number(*k.a, f, x) && plain_number(*k.b, f, y)) {
      out = apply(k.op, x, y, k);
      return NumState::Ok;
    }
  }
  return k.number(k, f, out);
}

[[gnu::always_inline]] inline bool ordered(const Num& a, BinOp op, const Num& b) {
  constexpr int64_t kExact = int64_t{1} << 53;
  if (a.whole && b.whole && a.i > -kExact && a.i < kExact && b.i > -kExact && b.i < kExact) {
    switch (op) {
      case BinOp::Lt: return a.i < b.i;
      case BinOp::Le: return a.i <= b.i;
      case BinOp::Gt: return a.i > b.i;
      default: return a.i >= b.i;
    }
  }
  const double x = a.real(), y = b.real();
  switch (op) {
    case BinOp::Lt: return x < y;
    case BinOp::Le: return x <= y;
    case BinOp::Gt: return x > y;
    default: return x >= y;
  }
}

[[gnu::always_inline]] inline bool numbers_equal(const Num& a, const Num& b) {
  if (a.whole && b.whole) return a.i == b.i;
  return wide(a) == wide(b);
}

// The slow ends of the shaped steps (code_shapes.h): operands that are no
// numbers, and the `kiv-if` operators without the import.
NumState arith_not_numbers(const Code& c, Frame& f);
int equality_of_values(const Code& c, Frame& f);
int ordering_of_values(const Code& c, Frame& f);
int switched_off_truth(const Code& c, Frame& f);

// A failure with its message.
const Value* fail(Frame& f, std::string message);

}  // namespace kiv::ops
