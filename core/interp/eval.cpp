// Evaluating a compiled expression against the environment.
#include "core/interp/expr.h"
#include "core/model/records.h"

namespace kiv {

namespace {

EvalResult coord_read(const Expr& e, const Env& env) {
  auto g = env.guard();
  if (!env.xym) return EvalResult::fail("读坐标 x(按钮)/y(按钮) 需要先 import xym（在上一行加 import xym）");
  if (!env.button_list) return EvalResult::fail("读坐标 " + e.text + " 时找不到按钮（请先声明 /bot/ 按钮）");
  const ButtonPtr rec = find_button(*env.button_list, e.object);
  if (!rec) return EvalResult::fail("找不到按钮 '" + e.object + "'");
  return EvalResult::of(e.x_axis ? rec->x : rec->y);
}

EvalResult logic(const Expr& e, const Env& env, bool kivif) {
  if (!kivif) return evaluate(*e.off, env, kivif);
  EvalResult left = evaluate(*e.left, env, kivif);
  if (!left.ok()) return left;
  // The right side is not evaluated once the left side decides.
  if (truthy(left.value) == e.is_or) return EvalResult::of(Value(e.is_or));
  EvalResult right = evaluate(*e.right, env, kivif);
  if (!right.ok()) return right;
  return EvalResult::of(Value(truthy(right.value)));
}

EvalResult compare(const Expr& e, const Env& env, bool kivif) {
  EvalResult left = evaluate(*e.left, env, kivif);
  if (!left.ok()) return left;
  EvalResult right = evaluate(*e.right, env, kivif);
  if (!right.ok()) return right;
  const bool eq = smart_eq(left.value, right.value);
  return EvalResult::of(Value(e.negate ? !eq : eq));
}

bool ordered(double a, Order op, double b) {
  switch (op) {
    case Order::Ge: return a >= b;
    case Order::Le: return a <= b;
    case Order::Gt: return a > b;
    case Order::Lt: return a < b;
  }
  return false;
}

EvalResult ordering(const Expr& e, const Env& env, bool kivif) {
  if (!kivif) return EvalResult::fail("无法求值: " + e.text);
  EvalResult right = evaluate(*e.right, env, kivif);
  if (!right.ok()) return right;
  Value left;
  if (!env.get(e.name, left)) return EvalResult::fail("变量 '" + *e.name + "' 未定义");
  const std::optional<double> a = numeric_value(left), b = numeric_value(right.value);
  if (!a || !b)
    return EvalResult::fail("比较 " + e.text + " 需要数字（当前 " + *e.name + "=" + literal_form(left) +
                            ", 右=" + literal_form(right.value) + "）");
  return EvalResult::of(Value(ordered(*a, e.order, *b)));
}

}  // namespace

bool kivif_switch(const Env& env) {
  auto g = env.guard();
  return env.kivif;
}

EvalResult evaluate(const SubExpr& sub, const Env& env, bool kivif) {
  const Expr& e = sub.get();
  switch (e.op) {
    case Expr::Op::Const:
      return EvalResult::of(e.value);
    case Expr::Op::Var: {
      Value v;
      if (env.get(e.name, v)) return EvalResult::of(std::move(v));
      return EvalResult::fail("变量 '" + *e.name + "' 未定义");
    }
    case Expr::Op::Coord:
      return coord_read(e, env);
    case Expr::Op::Fail:
      return EvalResult::fail(e.text);
    case Expr::Op::Logic:
      check_stack();
      return logic(e, env, kivif);
    case Expr::Op::Compare:
      check_stack();
      return compare(e, env, kivif);
    case Expr::Op::Ordering:
      check_stack();
      return ordering(e, env, kivif);
    case Expr::Op::TooDeep:
      break;
  }
  throw RuntimeFailure("表达式嵌套太深（超过 " + std::to_string(kMaxExprDepth) + " 层）");
}

EvalResult eval_expr(std::string_view expr, const Env& env, std::optional<bool> kivif_ok) {
  const SubExpr e(std::string(expr), 0);
  return evaluate(e, env, kivif_ok ? *kivif_ok : kivif_switch(env));
}

}  // namespace kiv
