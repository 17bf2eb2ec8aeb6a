// Assignment: the right-hand side's form was decided when the node was
// planned; here the variables it names are read and the result stored.
#include "core/interp/plan.h"
#include "core/interp/statements.h"

namespace kiv {

namespace {

std::string undefined(Sym name) { return "变量 '" + *name + "' 未定义"; }

// A list element that names a variable shares its value (a list is not copied).
Message list_value(const AssignPlan& a, const std::string& target, const Env& env, Value& out) {
  List items;
  items.reserve(a.items.size());
  for (const ItemPlan& item : a.items) {
    switch (item.kind) {
      case ItemPlan::Kind::Empty:
        return "列表 '" + target + "' 里有空元素，请检查逗号";
      case ItemPlan::Kind::Literal:
        items.push_back(item.value);
        break;
      case ItemPlan::Kind::Variable: {
        Value v;
        if (!env.get(item.name, v)) return "列表元素 '" + *item.name + "' 不是数字也不是已定义的变量";
        items.push_back(std::move(v));
        break;
      }
    }
  }
  out = make_list(std::move(items));
  return std::nullopt;
}

bool operand_value(const Operand& op, const Env& env, Value& out) {
  if (!op.is_var) {
    out = op.value;
    return true;
  }
  return env.get(op.name, out);
}

// One + or -, on numbers only; whole numbers stay whole unless the result
// leaves the 64-bit range.
Message arith_value(const AssignPlan& a, const Env& env, Value& out) {
  Value left, right;
  if (!operand_value(a.left, env, left)) return undefined(a.left.name);
  if (!operand_value(a.right, env, right)) return undefined(a.right.name);
  if (!left.is_number() || !right.is_number()) return "加减运算仅支持数字类型";
  out = a.minus ? sub_numbers(left, right) : add_numbers(left, right);
  return std::nullopt;
}

}  // namespace

Message exec_assign(const Node& node, Env& env) {
  const NodePlan& plan = plan_of(node);
  const AssignPlan& a = plan.assign;
  Value result;
  switch (a.form) {
    case AssignPlan::Form::Concat: {
      std::string text;
      if (auto missing = join_concat(a.parts, env, text)) return "变量 '" + *missing + "' 未定义";
      result = Value(std::move(text));
      break;
    }
    case AssignPlan::Form::List:
      KIV_TRY(list_value(a, *plan.name, env, result));
      break;
    case AssignPlan::Form::Literal:
      result = a.literal;
      break;
    case AssignPlan::Form::Arith:
      KIV_TRY(arith_value(a, env, result));
      break;
    case AssignPlan::Form::Entry:
      if (!env.get(a.entry, result)) return undefined(a.entry);
      break;
  }
  env.set(plan.name, std::move(result));
  return std::nullopt;
}

}  // namespace kiv
