// Assignment: the right-hand side's form was decided when the node was
// planned; here the variables it names are read and the result stored.
#include "core/interp/expr.h"
#include "core/interp/plan.h"
#include "core/interp/statements.h"
#include "core/model/messages.h"

namespace kiv {

namespace {

std::string undefined(Sym name) { return msg::undefined_variable(*name); }

// A list element that names a variable shares its value (a list is not copied).
Message list_value(const AssignPlan& a, const std::string& target, const Env& env, Value& out) {
  List items;
  items.reserve(a.items.size());
  std::optional<Value> copy;
  for (const ItemPlan& item : a.items) {
    switch (item.kind) {
      case ItemPlan::Kind::Empty: return "列表 '" + target + "' 里有空元素，请检查逗号";
      case ItemPlan::Kind::Literal: items.push_back(item.value); break;
      case ItemPlan::Kind::Variable: {
        const Value* v = env.read(item.name, copy);
        if (!v) return "列表元素 '" + *item.name + "' 不是数字也不是已定义的变量";
        items.push_back(*v);
        break;
      }
    }
  }
  out = make_list(std::move(items));
  return std::nullopt;
}

// Any other sum or product, and every one of a shared environment: through a
// slot, which may hold a decimal or the failure's message.
[[gnu::noinline]] Message assign_computed(const AssignPlan& a, Sym target, Env& env) {
  EvalSlot slot;
  const Value* v = evaluate_compound(*a.arith, env, false, slot);
  if (!v) return std::move(slot.message);
  if (v->is_int())
    env.set_whole(target, v->as_int());
  else
    env.set(target, slot.take(v));
  return std::nullopt;
}

// + - * / on numbers only. Comparisons and coordinate reads are not
// arithmetic here, so the switch of kiv-if plays no part.
Message assign_arith(const AssignPlan& a, Sym target, Env& env) {
  if (a.quick.steps_target) {
    // x = x + k on a whole x: the variable changes in place.
    if (Value* v = env.plain_slot(target); v && v->is_int()) {
      int64_t* x = std::get_if<int64_t>(&v->v);
      if (int64_t next; !__builtin_add_overflow(*x, a.quick.step, &next)) {
        *x = next;
        return std::nullopt;
      }
    }
  }
  if (!env.state_lock) [[likely]] {
    int64_t whole;
    if ((a.quick.op && quick_whole(a.quick, env, whole)) || whole_arith(*a.arith, env, whole)) [[likely]] {
      env.set_whole(target, whole);
      return std::nullopt;
    }
  }
  return assign_computed(a, target, env);
}

// The forms other than a sum, out of line so that the sum of nearly every
// loop is computed without the others' stack frame.
[[gnu::noinline]] Message assign_other(const NodePlan& plan, Env& env) {
  const AssignPlan& a = plan.assign;
  switch (a.form) {
    case AssignPlan::Form::Concat: {
      std::string text;
      if (auto missing = join_concat(a.parts, env, text)) return msg::undefined_variable(*missing);
      env.set_text(plan.name, std::move(text));
      return std::nullopt;
    }
    case AssignPlan::Form::List: {
      Value list;
      KIV_TRY(list_value(a, *plan.name, env, list));
      env.set(plan.name, std::move(list));
      return std::nullopt;
    }
    case AssignPlan::Form::Literal: env.set(plan.name, a.literal); return std::nullopt;
    case AssignPlan::Form::Arith: break;  // exec_assign computes it
    case AssignPlan::Form::Entry: {
      std::optional<Value> copy;
      const Value* v = env.read(a.entry, copy);
      if (!v) return undefined(a.entry);
      env.set(plan.name, *v);
      return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace

// Each form stores its result straight into the variable: the operands are
// read in place, and only the result is built.
Message exec_assign(const Node& node, Env& env) {
  const NodePlan& plan = plan_of(node);
  if (plan.assign.form == AssignPlan::Form::Arith) return assign_arith(plan.assign, plan.name, env);
  return assign_other(plan, env);
}

}  // namespace kiv
