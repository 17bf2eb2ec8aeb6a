#include "core/interp/assign_fast.h"

#include "core/interp/code_shapes.h"

namespace kiv {

namespace {

using expr::BinOp;
using ops::Shape;

template <Shape S>
[[gnu::always_inline]] inline bool plain_num(const Code& k, const Env& env, Num& out) {
  if constexpr (S == Shape::Lit) {
    out = k.num;
    return true;
  } else {
    const Value* v = env.vars().find_at(k.slot);
    return v && ops::num_of(*v, out) == NumState::Ok;
  }
}

template <BinOp OP, Shape A, Shape B>
bool assign_step(const NodePlan& plan, Env& env) {
  Value* target = env.plain_slot_at(plan.slot);
  if (!target) return false;
  const Code& c = plan.expr->root();
  Num x, y;
  if (!plain_num<A>(*c.a, env, x) || !plain_num<B>(*c.b, env, y)) return false;
  const Num r = ops::apply(OP, x, y, c);
  ops::store_number(*target, r);
  return true;
}

template <BinOp OP>
struct Step {
  template <Shape A, Shape B>
  struct P {
    static constexpr AssignFast fn = &assign_step<OP, A, B>;
  };
};

template <BinOp OP>
AssignFast pick(Shape a, Shape b) {
  return ops::by_shapes<Step<OP>::template P>(a, b);
}

// NAME = any other arithmetic, evaluated here without the general path's
// frame of work. Anything but a number (a sum of lists or texts, a
// failure) leaves the statement to the general path, which evaluates it
// again to the same result and says why: only an expression that draws no
// random number is given this step.
bool assign_number(const NodePlan& plan, Env& env) {
  Value* target = env.plain_slot_at(plan.slot);
  if (!target) return false;
  const Code& c = plan.expr->root();
  Frame f(env, frame_registers(plan.registers), env.kivif);
  Num r;
  if (ops::number_in_place(c, f, r) != NumState::Ok) return false;
  ops::store_number(*target, r);
  return true;
}

// NAME = a number written as it is.
bool assign_literal(const NodePlan& plan, Env& env) {
  Value* target = env.plain_slot_at(plan.slot);
  if (!target) return false;
  const Num& r = plan.expr->root().num;
  ops::store_number(*target, r);
  return true;
}

// NAME = a text written as it is, over a text: into the room the old one had.
bool assign_text(const NodePlan& plan, Env& env) {
  Value* target = env.plain_slot_at(plan.slot);
  std::string* old = target ? std::get_if<std::string>(&target->v) : nullptr;
  if (!old) return false;
  *old = plan.expr->root().k.text();
  return true;
}

}  // namespace

AssignFast fast_assignment(const Compiled& value) {
  const Code& c = value.root();
  if (c.value == ops::arith_value) {
    const Shape a = ops::shape_of(*c.a), b = ops::shape_of(*c.b);
    if (a != Shape::Any && b != Shape::Any) {
      switch (c.op) {
        case BinOp::Add: return pick<BinOp::Add>(a, b);
        case BinOp::Sub: return pick<BinOp::Sub>(a, b);
        case BinOp::Mul: return pick<BinOp::Mul>(a, b);
        case BinOp::Div: return pick<BinOp::Div>(a, b);
        case BinOp::Mod: return pick<BinOp::Mod>(a, b);
        default: break;
      }
    }
  }
  if (ops::shape_of(c) == Shape::Lit) return &assign_literal;
  if (c.value == ops::literal_value && !c.name && c.k.is_text()) return &assign_text;
  if (value.numeric() && !value.draws_random()) return &assign_number;
  return nullptr;
}

}  // namespace kiv
