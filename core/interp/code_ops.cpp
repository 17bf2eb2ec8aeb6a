// Evaluating the leaves, the arithmetic, the comparisons and the logic of a
// compiled expression.
#include <cmath>

#include "core/interp/code_ops.h"
#include "core/interp/expr.h"
#include "core/interp/random.h"
#include "core/model/messages.h"
#include "core/model/records.h"
#include "core/model/text.h"

namespace kiv::ops {

using expr::BinOp;

namespace {

const Value kTrue(true);
const Value kFalse(false);

const Value* boxed(const Code& c, Frame& f, const Num& n) {
  Value& r = f.regs[c.reg];
  if (n.whole)
    r = Value(n.i);
  else
    r = Value(n.d);
  return &r;
}

// Lists joined by +: a new list, the elements of both (lists in them shared).
const Value* joined_lists(const Code& c, Frame& f, const Value& a, const Value& b) {
  List items;
  const List* la = a.list().get();
  const List* lb = b.list().get();
  items.reserve((la ? la->size() : 0) + (lb ? lb->size() : 0));
  if (la) items.insert(items.end(), la->begin(), la->end());
  if (lb) items.insert(items.end(), lb->begin(), lb->end());
  f.regs[c.reg] = make_list(std::move(items));
  return &f.regs[c.reg];
}

// An operator applied to two values, when either is not a number: lists
// joined by +, or the operator's message.
const Value* values_step(const Code& c, Frame& f, BinOp op, const Value& a, const Value& b) {
  if (op == BinOp::Add && a.is_list() && b.is_list()) return joined_lists(c, f, a, b);
  if (op == BinOp::Add && (a.is_list() || b.is_list())) return fail(f, msg::list_plus_other());
  return fail(f, type_message(op));
}

// The value of an operand into a register of its own: the operand's value
// may live in the register the step writes.
const Value* held(const Code& operand, Frame& f, Value& keep) {
  const Value* v = operand.value(operand, f);
  if (!v) return nullptr;
  keep = *v;
  return &keep;
}

// The same for an operand whose value stays put while the other is
// evaluated: a variable of an environment nobody shares is read in place,
// since no expression changes a variable.
const Value* steady(const Code& operand, Frame& f, Value& keep) {
  if (operand.value == var_value && f.plain)
    if (const Value* v = f.env.vars().find_at(operand.slot)) return v;
  return held(operand, f, keep);
}

// The `kiv-if` operators without `import kiv-if`.
int switched_off(const Code& c, Frame& f) {
  f.message = noted(msg::cannot_evaluate(*c.whole));
  return -1;
}

}  // namespace

void divide_by_zero(const Code& c) { throw RuntimeFailure(msg::division_by_zero(c.text)); }

namespace {
Value value_of(const Num& n) { return n.whole ? Value(n.i) : Value(n.d); }
}  // namespace

const Value* fail(Frame& f, std::string message) {
  f.message = std::move(message);
  return nullptr;
}

const Value* undefined(Frame& f, Sym name) {
  f.undefined = true;
  return fail(f, noted(msg::undefined_variable(*name)));
}

// ---- Leaves ----

const Value* literal_value(const Code& c, Frame&) { return &c.k; }

NumState literal_number(const Code& c, Frame& f, Num& out) { return literal_number_inline(c, f, out); }

int literal_truth(const Code& c, Frame&) { return truthy(c.k) ? 1 : 0; }

const Value* var_value(const Code& c, Frame& f) {
  if (f.plain) [[likely]] {
    if (const Value* v = f.env.vars().find_at(c.slot)) return v;
    return undefined(f, c.name);
  }
  if (!f.env.get(c.name, f.regs[c.reg])) return undefined(f, c.name);
  return &f.regs[c.reg];
}

NumState var_number(const Code& c, Frame& f, Num& out) { return var_number_inline(c, f, out); }

int var_truth(const Code& c, Frame& f) {
  const Value* v = var_value(c, f);
  if (!v) return -1;
  return truthy(*v) ? 1 : 0;
}

const Value* fail_value(const Code& c, Frame& f) {
  if (c.fault == FaultKind::Other) return fail(f, c.text);
  return fail(f, noted({{c.fault, std::string(text::trim(*c.whole))}, c.text}));
}

const Value* too_deep_value(const Code&, Frame&) {
  throw RuntimeFailure("表达式嵌套太深（超过 " + std::to_string(expr::kMaxDepth) + " 层）");
}

// ---- Arithmetic ----

NumState arith_not_numbers(const Code& c, Frame& f) {
  // A sum may join lists: the value decides. Anything else is no number.
  if (c.op == BinOp::Add) return NumState::NotNumber;
  f.message = type_message(c.op);
  return NumState::Failed;
}

NumState arith_number(const Code& c, Frame& f, Num& out) {
  Num x, y;
  const NumState sa = operand_number(*c.a, f, x);
  if (sa == NumState::Failed) return sa;
  const NumState sb = operand_number(*c.b, f, y);
  if (sb == NumState::Failed) return sb;
  if (sa != NumState::Ok || sb != NumState::Ok) [[unlikely]] {
    // A sum may join lists: the value decides. Anything else is no number.
    if (c.op == BinOp::Add) return NumState::NotNumber;
    f.message = type_message(c.op);
    return NumState::Failed;
  }
  out = apply(c.op, x, y, c);
  return NumState::Ok;
}

const Value* arith_value(const Code& c, Frame& f) {
  Num n;
  switch (c.number(c, f, n)) {
    case NumState::Ok: return boxed(c, f, n);
    case NumState::Failed: return nullptr;
    case NumState::NotNumber: break;
  }
  Value keep;
  const Value* a = steady(*c.a, f, keep);
  if (!a) return nullptr;
  const Value* b = c.b->value(*c.b, f);
  if (!b) return nullptr;
  return values_step(c, f, c.op, *a, *b);
}

NumState chain_number(const Code& c, Frame& f, Num& out) {
  Num acc;
  NumState s = c.kids[0]->number(*c.kids[0], f, acc);
  if (s == NumState::Failed) return s;
  bool numbers = s == NumState::Ok;
  for (size_t i = 1; i < c.kids.size(); ++i) {
    Num y;
    const NumState sy = operand_number(*c.kids[i], f, y);
    if (sy == NumState::Failed) return sy;
    const BinOp op = c.ops[i - 1];
    if (!numbers || sy != NumState::Ok) {
      if (op == BinOp::Add || op == BinOp::Sub) return NumState::NotNumber;
      f.message = type_message(op);
      return NumState::Failed;
    }
    acc = apply(op, acc, y, c);
  }
  out = acc;
  return NumState::Ok;
}

// A chain that is not all numbers: left to right on values.
const Value* chain_value(const Code& c, Frame& f) {
  Num n;
  switch (chain_number(c, f, n)) {
    case NumState::Ok: return boxed(c, f, n);
    case NumState::Failed: return nullptr;
    case NumState::NotNumber: break;
  }
  Value acc;
  if (!held(*c.kids[0], f, acc)) return nullptr;
  for (size_t i = 1; i < c.kids.size(); ++i) {
    const Value* y = c.kids[i]->value(*c.kids[i], f);
    if (!y) return nullptr;
    Num a, b;
    const BinOp op = c.ops[i - 1];
    if (num_of(acc, a) == NumState::Ok && num_of(*y, b) == NumState::Ok) {
      acc = value_of(apply(op, a, b, c));
      continue;
    }
    const Value* r = values_step(c, f, op, acc, *y);
    if (!r) return nullptr;
    acc = *r;
  }
  f.regs[c.reg] = std::move(acc);
  return &f.regs[c.reg];
}

NumState negate_number(const Code& c, Frame& f, Num& out) {
  Num x;
  const NumState s = c.a->number(*c.a, f, x);
  if (s == NumState::Failed) return s;
  if (s != NumState::Ok) {
    f.message = type_message(BinOp::Sub);
    return NumState::Failed;
  }
  if (x.whole && x.i != INT64_MIN)
    out = Num::of(-x.i);
  else
    out = Num::of(-x.real());
  return NumState::Ok;
}

const Value* negate_value(const Code& c, Frame& f) {
  Num n;
  if (negate_number(c, f, n) != NumState::Ok) return nullptr;
  return boxed(c, f, n);
}

// ---- Comparisons and logic ----

int equality_of_values(const Code& c, Frame& f) {
  Value keep;
  const Value* a = steady(*c.a, f, keep);
  if (!a) return -1;
  const Value* b = c.b->value(*c.b, f);
  if (!b) return -1;
  return smart_eq(*a, *b) != (c.op == BinOp::Ne);
}

int equality_truth(const Code& c, Frame& f) {
  Num x, y;
  const NumState sa = operand_number(*c.a, f, x);
  if (sa == NumState::Failed) return -1;
  const NumState sb = operand_number(*c.b, f, y);
  if (sb == NumState::Failed) return -1;
  const bool negate = c.op == BinOp::Ne;
  if (sa == NumState::Ok && sb == NumState::Ok) [[likely]]
    return numbers_equal(x, y) != negate;
  return equality_of_values(c, f);
}

// The right side first, then the left, as learners' messages have always
// named them.
int switched_off_truth(const Code& c, Frame& f) { return switched_off(c, f); }

int ordering_of_values(const Code& c, Frame& f) {
  Value keep;
  const Value* b = held(*c.b, f, keep);
  if (!b) return -1;
  const Value* a = c.a->value(*c.a, f);
  if (!a) return -1;
  const std::optional<double> na = numeric_value(*a), nb = numeric_value(*b);
  if (!na || !nb) {
    f.message =
        "比较 " + c.text + " 需要数字（当前 " + c.a->text + "=" + literal_form(*a) + ", 右=" + literal_form(*b) + "）";
    return -1;
  }
  return ordered(Num::of(*na), c.op, Num::of(*nb));
}

int ordering_truth(const Code& c, Frame& f) {
  if (!f.kivif) [[unlikely]]
    return switched_off(c, f);
  Num x, y;
  const NumState sb = operand_number(*c.b, f, y);
  if (sb == NumState::Failed) return -1;
  const NumState sa = operand_number(*c.a, f, x);
  if (sa == NumState::Failed) return -1;
  if (sa == NumState::Ok && sb == NumState::Ok) [[likely]]
    return ordered(x, c.op, y);
  return ordering_of_values(c, f);
}

int logic_truth(const Code& c, Frame& f) {
  if (!f.kivif) [[unlikely]]
    return switched_off(c, f);
  const int left = c.a->truth(*c.a, f);
  if (left < 0) return -1;
  const bool is_or = c.op == BinOp::Or;
  // The right side is not evaluated once the left side decides.
  if ((left == 1) == is_or) return left;
  return c.b->truth(*c.b, f);
}

const Value* value_from_truth(const Code& c, Frame& f) {
  const int t = c.truth(c, f);
  if (t < 0) return nullptr;
  return t ? &kTrue : &kFalse;
}

NumState number_from_truth(const Code& c, Frame& f, Num& out) {
  const int t = c.truth(c, f);
  if (t < 0) return NumState::Failed;
  out = Num::of(int64_t{t});
  return NumState::Ok;
}

int truth_from_value(const Code& c, Frame& f) {
  const Value* v = c.value(c, f);
  if (!v) return -1;
  return truthy(*v) ? 1 : 0;
}

NumState number_from_value(const Code& c, Frame& f, Num& out) {
  const Value* v = c.value(c, f);
  if (!v) return NumState::Failed;
  return num_of(*v, out);
}

const Value* value_from_number(const Code& c, Frame& f) {
  Num n;
  if (c.number(c, f, n) != NumState::Ok) return nullptr;
  return boxed(c, f, n);
}

// ---- The stage and chance ----

// The record may be moved by another thread: its coordinate is copied under
// the lock.
const Value* coord_value(const Code& c, Frame& f) {
  auto g = f.env.guard();
  if (!f.env.xym) return fail(f, msg::coord_needs_import());
  if (!f.env.button_list) return fail(f, "读坐标 " + c.text + " 时找不到按钮（请先声明 /bot/ 按钮）");
  const ButtonPtr rec = find_button(*f.env.button_list, *c.name);
  if (!rec) return fail(f, "找不到按钮 '" + *c.name + "'");
  f.regs[c.reg] = c.x_axis ? rec->x : rec->y;
  return &f.regs[c.reg];
}

namespace {

// A bound is the variable of that name when one exists, else the name read
// as a whole number; a literal is its number.
bool random_bound(const Code& b, Frame& f, int64_t& out) {
  if (b.name) {
    Value v;
    if (f.env.get(b.name, v)) {
      if (!v.is_number()) return false;
      out = v.is_whole() ? v.to_whole() : truncate_to_whole(v.as_decimal());
      return true;
    }
    return false;
  }
  out = b.k.as_int();
  return true;
}

}  // namespace

NumState random_number(const Code& c, Frame& f, Num& out) {
  if (!f.env.bm) {
    f.message = msg::random_needs_import();
    return NumState::Failed;
  }
  int64_t lo = 0, hi = 0;
  if (!random_bound(*c.a, f, lo) || !random_bound(*c.b, f, hi)) {
    f.message = msg::random_range_not_number();
    return NumState::Failed;
  }
  out = Num::of(random_whole(lo, hi));
  return NumState::Ok;
}

}  // namespace kiv::ops
