// Evaluating arithmetic: whole numbers stay whole while the result is whole
// and fits 64 bits; anything else is a decimal.
#include <cmath>

#include "core/interp/expr.h"
#include "core/model/messages.h"

namespace kiv {

namespace {

struct Num {
  bool whole = true;
  int64_t i = 0;
  double d = 0;
  double real() const { return whole ? static_cast<double>(i) : d; }
  long double wide() const { return whole ? static_cast<long double>(i) : static_cast<long double>(d); }
  static Num of_whole(int64_t v) { return {true, v, 0}; }
  static Num of_real(long double v) { return {false, 0, static_cast<double>(v)}; }
};

std::optional<Num> as_num(const Value& v) {
  if (v.is_whole()) return Num::of_whole(v.to_whole());
  if (v.is_decimal()) return Num{false, 0, v.as_decimal()};
  return std::nullopt;
}

Num add(const Num& a, const Num& b, bool minus) {
  int64_t r;
  if (a.whole && b.whole && !(minus ? __builtin_sub_overflow(a.i, b.i, &r) : __builtin_add_overflow(a.i, b.i, &r)))
    return Num::of_whole(r);
  if (!a.whole || !b.whole) return {false, 0, minus ? a.real() - b.real() : a.real() + b.real()};
  return Num::of_real(minus ? a.wide() - b.wide() : a.wide() + b.wide());
}

Num multiply(const Num& a, const Num& b) {
  int64_t r;
  if (a.whole && b.whole && !__builtin_mul_overflow(a.i, b.i, &r)) return Num::of_whole(r);
  if (!a.whole || !b.whole) return {false, 0, a.real() * b.real()};
  return Num::of_real(a.wide() * b.wide());
}

// A whole quotient stays whole: 8 / 2 is 4, 7 / 2 is 3.5.
Num divide(const Num& a, const Num& b, const Expr& e) {
  if (b.real() == 0) throw RuntimeFailure(msg::division_by_zero(e.text));
  if (a.whole && b.whole && !(a.i == INT64_MIN && b.i == -1) && a.i % b.i == 0) return Num::of_whole(a.i / b.i);
  if (a.whole && b.whole) return Num::of_real(a.wide() / b.wide());
  return {false, 0, a.real() / b.real()};
}

Num apply(char op, const Num& a, const Num& b, const Expr& e) {
  switch (op) {
    case '-': return add(a, b, true);
    case '*': return multiply(a, b);
    case '/': return divide(a, b, e);
    default: return add(a, b, false);
  }
}

const char* type_message(char op) {
  return op == '*' || op == '/' ? "乘除运算仅支持数字类型" : "加减运算仅支持数字类型";
}

// An operand's number; the operator it meets words the message of a text.
// Literals and variables, nearly every operand, are read in place.
std::optional<Num> operand(const Expr& e, char op, const Env& env, bool kivif, Message& message) {
  EvalSlot slot;
  const Value* v = e.op == Expr::Op::Const ? &e.value
                   : e.op == Expr::Op::Var ? env.read(e.name, slot.owned)
                                           : evaluate_compound(e, env, kivif, slot);
  if (!v) {
    message = e.op == Expr::Op::Var ? msg::undefined_variable(*e.name) : std::move(slot.message);
    return std::nullopt;
  }
  std::optional<Num> n = as_num(*v);
  if (!n) message = type_message(op);
  return n;
}

// One step on whole numbers, unless it leaves them (an overflow, an
// inexact quotient, a division by 0: the general path decides those).
bool apply_whole(char op, int64_t& acc, int64_t v) {
  switch (op) {
    case '-': return !__builtin_sub_overflow(acc, v, &acc);
    case '*': return !__builtin_mul_overflow(acc, v, &acc);
    case '/':
      if (v == 0 || (acc == INT64_MIN && v == -1) || acc % v != 0) return false;
      acc /= v;
      return true;
    default: return !__builtin_add_overflow(acc, v, &acc);
  }
}

}  // namespace

bool whole_value(const Expr& e, const Env& env, int64_t& out) {
  const Value* v = nullptr;
  switch (e.op) {
    case Expr::Op::Const: v = &e.value; break;
    case Expr::Op::Var: v = env.vars().find(e.name); break;
    case Expr::Op::Arith: return whole_arith(e, env, out);
    default: return false;
  }
  if (!v || !v->is_int()) return false;
  out = v->as_int();
  return true;
}

bool whole_arith(const Expr& e, const Env& env, int64_t& out) {
  if (env.state_lock) return false;
  // A leading sign starts from 0, as in the general path.
  int64_t acc = 0;
  for (size_t i = 0; i < e.terms.size(); ++i) {
    const Expr::Term& t = e.terms[i];
    int64_t v;
    if (!whole_value(*t.operand, env, v)) return false;
    if (i == 0 && t.op == 0)
      acc = v;
    else if (!apply_whole(t.op, acc, v))
      return false;
  }
  out = acc;
  return true;
}

const Value* evaluate_arith(const Expr& e, const Env& env, bool kivif, EvalSlot& slot) {
  if (int64_t whole; whole_arith(e, env, whole)) {
    slot.owned = Value(whole);
    return &*slot.owned;
  }
  // A leading sign starts from 0; a chain starts from its first term.
  const bool signed_start = e.terms.front().op != 0;
  const char first_op = signed_start ? e.terms.front().op : e.terms.size() > 1 ? e.terms[1].op : '+';
  Num acc;
  size_t i = 0;
  if (!signed_start) {
    std::optional<Num> n = operand(*e.terms[0].operand, first_op, env, kivif, slot.message);
    if (!n) return nullptr;
    acc = *n;
    i = 1;
  }
  for (; i < e.terms.size(); ++i) {
    const Expr::Term& t = e.terms[i];
    std::optional<Num> n = operand(*t.operand, t.op, env, kivif, slot.message);
    if (!n) return nullptr;
    acc = apply(t.op, acc, *n, e);
  }
  if (acc.whole)
    slot.owned = Value(acc.i);
  else
    slot.owned = Value(acc.d);
  return &*slot.owned;
}

}  // namespace kiv
