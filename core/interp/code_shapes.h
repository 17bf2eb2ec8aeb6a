// Arithmetic and comparisons made for the shapes of their operands: a
// variable, a numeric literal, or anything else. The compiler picks one
// instance per operator and pair of shapes (compile.cpp), so a step reads a
// variable or a literal operand in place and applies its operator without
// looking at it again. Every instance gives the result the general step
// gives; what is not a number goes to the general step's slow end.
#pragma once

#include "core/interp/code_ops.h"

namespace kiv::ops {

enum class Shape : uint8_t { Var, Lit, Any };

inline Shape shape_of(const Code& k) {
  if (k.value == var_value) return Shape::Var;
  if (k.value == literal_value && !k.name && k.k.is_number()) return Shape::Lit;
  return Shape::Any;
}

template <Shape S>
[[gnu::always_inline]] inline NumState read_num(const Code& k, Frame& f, Num& out) {
  if constexpr (S == Shape::Var) {
    return var_number_inline(k, f, out);
  } else if constexpr (S == Shape::Lit) {
    out = k.num;
    return NumState::Ok;
  } else {
    return number_in_place(k, f, out);
  }
}

template <BinOp OP, Shape A, Shape B>
NumState arith_shaped(const Code& c, Frame& f, Num& out) {
  Num x, y;
  const NumState sa = read_num<A>(*c.a, f, x);
  if (sa == NumState::Failed) [[unlikely]]
    return sa;
  const NumState sb = read_num<B>(*c.b, f, y);
  if (sb == NumState::Failed) [[unlikely]]
    return sb;
  if (sa != NumState::Ok || sb != NumState::Ok) [[unlikely]]
    return arith_not_numbers(c, f);
  out = apply(OP, x, y, c);
  return NumState::Ok;
}

template <bool NEGATE, Shape A, Shape B>
int equality_shaped(const Code& c, Frame& f) {
  Num x, y;
  const NumState sa = read_num<A>(*c.a, f, x);
  if (sa == NumState::Failed) [[unlikely]]
    return -1;
  const NumState sb = read_num<B>(*c.b, f, y);
  if (sb == NumState::Failed) [[unlikely]]
    return -1;
  if (sa != NumState::Ok || sb != NumState::Ok) [[unlikely]]
    return equality_of_values(c, f);
  return numbers_equal(x, y) != NEGATE;
}

// The right side first, then the left, as the general step.
template <BinOp OP, Shape A, Shape B>
int ordering_shaped(const Code& c, Frame& f) {
  if (!f.kivif) [[unlikely]]
    return switched_off_truth(c, f);
  Num x, y;
  const NumState sb = read_num<B>(*c.b, f, y);
  if (sb == NumState::Failed) [[unlikely]]
    return -1;
  const NumState sa = read_num<A>(*c.a, f, x);
  if (sa == NumState::Failed) [[unlikely]]
    return -1;
  if (sa != NumState::Ok || sb != NumState::Ok) [[unlikely]]
    return ordering_of_values(c, f);
  return ordered(x, OP, y);
}

// The instance for the shapes: Var, Lit, Any for each side.
template <template <Shape, Shape> class Pick>
auto by_shapes(Shape a, Shape b) {
  constexpr Shape V = Shape::Var, L = Shape::Lit, Y = Shape::Any;
  const int i = static_cast<int>(a) * 3 + static_cast<int>(b);
  switch (i) {
    case 0: return Pick<V, V>::fn;
    case 1: return Pick<V, L>::fn;
    case 2: return Pick<V, Y>::fn;
    case 3: return Pick<L, V>::fn;
    case 4: return Pick<L, L>::fn;
    case 5: return Pick<L, Y>::fn;
    case 6: return Pick<Y, V>::fn;
    case 7: return Pick<Y, L>::fn;
    default: return Pick<Y, Y>::fn;
  }
}

template <BinOp OP>
struct ArithPick {
  template <Shape A, Shape B>
  struct P {
    static constexpr Code::NumFn fn = &arith_shaped<OP, A, B>;
  };
};
template <bool NEGATE>
struct EqualityPick {
  template <Shape A, Shape B>
  struct P {
    static constexpr Code::TruthFn fn = &equality_shaped<NEGATE, A, B>;
  };
};
template <BinOp OP>
struct OrderingPick {
  template <Shape A, Shape B>
  struct P {
    static constexpr Code::TruthFn fn = &ordering_shaped<OP, A, B>;
  };
};

}  // namespace kiv::ops
