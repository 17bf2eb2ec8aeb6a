// Evaluating a compiled expression against the environment.
#include "core/interp/expr.h"
#include "core/interp/quick.h"
#include "core/model/messages.h"
#include "core/model/records.h"
#include "core/model/text.h"

namespace kiv {

namespace {

// The results of conditions: pointed to, never built.
const Value kTrue(true);
const Value kFalse(false);

const Value* flag(bool b) { return b ? &kTrue : &kFalse; }

const Value* fail(EvalSlot& slot, std::string message) {
  slot.message = std::move(message);
  return nullptr;
}

// The record may be moved by another thread: its coordinate is copied under
// the lock.
const Value* coord_read(const Expr& e, const Env& env, EvalSlot& slot) {
  auto g = env.guard();
  if (!env.xym) return fail(slot, msg::needs_import_above("读坐标 x(按钮)/y(按钮) ", "xym"));
  if (!env.button_list) return fail(slot, "读坐标 " + e.text + " 时找不到按钮（请先声明 /bot/ 按钮）");
  const ButtonPtr rec = find_button(*env.button_list, e.object);
  if (!rec) return fail(slot, "找不到按钮 '" + e.object + "'");
  slot.owned = e.x_axis ? rec->x : rec->y;
  return &*slot.owned;
}

// Both sides share the slot: the left side is done with before the right
// side is evaluated.
const Value* logic(const Expr& e, const Env& env, bool kivif, EvalSlot& slot) {
  if (!kivif) return evaluate_ref(*e.off, env, kivif, slot);
  const Value* left = evaluate_ref(*e.left, env, kivif, slot);
  if (!left) return nullptr;
  // The right side is not evaluated once the left side decides.
  if (truthy(*left) == e.is_or) return flag(e.is_or);
  const Value* right = evaluate_ref(*e.right, env, kivif, slot);
  if (!right) return nullptr;
  return flag(truthy(*right));
}

const Value* compare(const Expr& e, const Env& env, bool kivif, EvalSlot& slot) {
  const Value* left = evaluate_ref(*e.left, env, kivif, slot);
  if (!left) return nullptr;
  // The common right side, a literal or a variable, needs no slot of its own.
  if (const Value* right = direct_ref(e.right->get(), env)) return flag(smart_eq(*left, *right) != e.negate);
  EvalSlot right_slot;
  const Value* right = evaluate_ref(*e.right, env, kivif, right_slot);
  if (!right) return fail(slot, std::move(*right_slot.message));
  return flag(smart_eq(*left, *right) != e.negate);
}

const Value* ordering(const Expr& e, const Env& env, bool kivif, EvalSlot& slot) {
  if (!kivif) return fail(slot, msg::cannot_evaluate(e.text));
  const Value* right = evaluate_ref(*e.right, env, kivif, slot);
  if (!right) return nullptr;
  std::optional<Value> copy;
  EvalSlot left_slot;
  const Value* left = e.name ? env.read(e.name, copy) : evaluate_ref(*e.left, env, kivif, left_slot);
  if (!left) return fail(slot, e.name ? msg::undefined_variable(*e.name) : std::move(*left_slot.message));
  if (left->is_int() && right->is_int()) {
    const int64_t a = left->as_int(), b = right->as_int();
    if (exact_in_decimal(a) && exact_in_decimal(b)) return flag(ordered<int64_t>(a, e.order, b));
  }
  const std::optional<double> a = numeric_value(*left), b = numeric_value(*right);
  const std::string left_name = e.name ? *e.name : std::string(text::trim(e.left->text()));
  if (!a || !b)
    return fail(slot, "比较 " + e.text + " 需要数字（当前 " + left_name + "=" + literal_form(*left) +
                          ", 右=" + literal_form(*right) + "）");
  return flag(ordered<double>(*a, e.order, *b));
}

}  // namespace

const Value* evaluate_compound(const Expr& e, const Env& env, bool kivif, EvalSlot& slot) {
  switch (e.op) {
    case Expr::Op::Const: return &e.value;
    case Expr::Op::Var:
      if (const Value* v = env.read(e.name, slot.owned)) return v;
      return fail(slot, msg::undefined_variable(*e.name));
    case Expr::Op::Coord: return coord_read(e, env, slot);
    case Expr::Op::Fail: return fail(slot, e.text);
    case Expr::Op::Logic: check_stack(); return logic(e, env, kivif, slot);
    case Expr::Op::Compare: check_stack(); return compare(e, env, kivif, slot);
    case Expr::Op::Ordering: check_stack(); return ordering(e, env, kivif, slot);
    case Expr::Op::Arith: check_stack(); return evaluate_arith(e, env, kivif, slot);
    case Expr::Op::TooDeep: break;
  }
  throw RuntimeFailure("表达式嵌套太深（超过 " + std::to_string(kMaxExprDepth) + " 层）");
}

int direct_truth(const Expr& e, const Env& env, bool kivif) {
  switch (e.op) {
    case Expr::Op::Const: return truthy(e.value);
    case Expr::Op::Var: {
      const Value* v = env.vars().find(e.name);
      return v ? truthy(*v) : -1;
    }
    case Expr::Op::Compare: {
      const Expr& l = e.left->get();
      const Expr& r = e.right->get();
      const Value* left = direct_ref(l, env);
      const Value* right = left ? direct_ref(r, env) : nullptr;
      if (right) return smart_eq(*left, *right) != e.negate;
      // Sums of whole numbers on either side.
      int64_t a, b;
      if (!whole_value(l, env, a) || !whole_value(r, env, b)) return -1;
      return (a == b) != e.negate;
    }
    case Expr::Op::Ordering: {
      if (!kivif) return -1;
      int64_t a, b;
      if (e.name) {
        const Value* left = env.vars().find(e.name);
        if (!left || !left->is_int()) return -1;
        a = left->as_int();
      } else if (!whole_value(e.left->get(), env, a)) {
        return -1;
      }
      if (!whole_value(e.right->get(), env, b)) return -1;
      if (!exact_in_decimal(a) || !exact_in_decimal(b)) return -1;
      return ordered<int64_t>(a, e.order, b);
    }
    default: return -1;
  }
}

EvalResult evaluate(const SubExpr& e, const Env& env, bool kivif) {
  EvalSlot slot;
  const Value* v = evaluate_ref(e, env, kivif, slot);
  if (!v) return EvalResult::fail(std::move(*slot.message));
  return EvalResult::of(slot.take(v));
}

EvalResult eval_expr(std::string_view expr, const Env& env, std::optional<bool> kivif_ok) {
  const SubExpr e(std::string(expr), 0);
  return evaluate(e, env, kivif_ok ? *kivif_ok : kivif_switch(env));
}

}  // namespace kiv
