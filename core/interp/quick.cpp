/*
 * Reduces a compiled condition or two-term sum to a flat record that quick_truth and quick_whole
 * can evaluate without recursion. Both builders accept only constants and plain variables as
 * operands. Anything else comes back with shape None or op 0, which sends the caller to the
 * general path.
 */
#include "core/interp/quick.h"

#include "core/interp/expr.h"

namespace kiv {

namespace {

void name_operand(Sym name, QuickOperand& out) {
  out.name = name;
  out.index = sym_index(name);
}

bool operand_of(const Expr& e, QuickOperand& out) {
  if (e.op == Expr::Op::Const)
    out.literal = &e.value;
  else if (e.op == Expr::Op::Var)
    name_operand(e.name, out);
  else
    return false;
  return true;
}

}  // namespace

QuickCond quick_cond(const Expr& e) {
  QuickCond c;
  if (e.op == Expr::Op::Compare) {
    if (operand_of(e.left->get(), c.left) && operand_of(e.right->get(), c.right))
      c.shape = e.negate ? QuickCond::Shape::NotEqual : QuickCond::Shape::Equal;
  } else if (e.op == Expr::Op::Ordering && e.name) {
    name_operand(e.name, c.left);
    if (operand_of(e.right->get(), c.right)) {
      c.shape = QuickCond::Shape::Ordering;
      c.order = e.order;
    }
  }
  // A refused right side can leave c.left filled; the reset hands back a wholly empty shape.
  if (c.shape == QuickCond::Shape::None) c = QuickCond{};
  return c;
}

QuickSum quick_sum(const Expr& e, Sym target) {
  QuickSum s;
  if (e.op != Expr::Op::Arith || e.terms.size() != 2 || e.terms[0].op != 0) return s;
  const char op = e.terms[1].op;
  if (op != '+' && op != '-' && op != '*') return s;
  if (!operand_of(*e.terms[0].operand, s.left) || !operand_of(*e.terms[1].operand, s.right)) return s;
  s.op = op;
  // -INT64_MIN has no whole value: such a step takes the general path.
  if (op != '*' && s.left.name == target && s.right.literal && s.right.literal->is_int() &&
      !(op == '-' && s.right.literal->as_int() == INT64_MIN)) {
    // x = x - 3 gives step -3; x = 3 + x stays an ordinary sum, since only the left operand is
    // compared with target.
    s.steps_target = true;
    s.step = op == '+' ? s.right.literal->as_int() : -s.right.literal->as_int();
  }
  return s;
}

}  // namespace kiv
