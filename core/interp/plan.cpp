// Node plans: what each kind of statement needs decided once.
#include "core/interp/plan.h"

#include "core/interp/quotes.h"
#include "core/model/text.h"

namespace kiv {

namespace {

std::vector<PartPlan> plan_concat(const Concat& parts) {
  std::vector<PartPlan> out;
  out.reserve(parts.size());
  for (const ConcatPart& p : parts)
    out.push_back(p.is_ref ? PartPlan{p.text, intern(p.text)} : PartPlan{p.text, nullptr});
  return out;
}

// A literal's value (quoted or number), or nothing.
std::optional<Value> literal_value(std::string_view s) {
  if (auto q = quoted_literal(s)) return Value(*q);
  return number_literal(s);
}

std::vector<ItemPlan> plan_list_items(std::string_view v) {
  std::vector<ItemPlan> items;
  const std::string_view inner = text::trim(v.substr(1, v.size() - 2));
  if (inner.empty()) return items;
  for (std::string_view raw : split_outside_quotes(inner, ",")) {
    const std::string_view piece = text::trim(raw);
    if (piece.empty()) {
      items.push_back({ItemPlan::Kind::Empty, Value(), nullptr});
    } else if (auto lit = literal_value(piece)) {
      items.push_back({ItemPlan::Kind::Literal, std::move(*lit), nullptr});
    } else {
      items.push_back({ItemPlan::Kind::Variable, Value(), intern(piece)});
    }
  }
  return items;
}

AssignPlan plan_assign(const Node& node, Sym target) {
  AssignPlan p;
  if (node.concat && !node.concat->empty()) {
    p.form = AssignPlan::Form::Concat;
    p.parts = plan_concat(*node.concat);
    return p;
  }
  const std::string v = !node.value             ? std::string()
                        : node.value->is_text() ? node.value->text()
                                                : display_form(*node.value);
  if (v.size() >= 2 && v.front() == '[' && v.back() == ']') {
    p.form = AssignPlan::Form::List;
    p.items = plan_list_items(v);
    return p;
  }
  if (auto lit = literal_value(v)) {
    p.form = AssignPlan::Form::Literal;
    p.literal = std::move(*lit);
    return p;
  }
  if (ArithParse arith = parse_arith(v, 0, ArithAtoms::Assignment); arith.computed) {
    p.form = AssignPlan::Form::Arith;
    p.arith = std::move(arith.expr);
    p.quick = quick_sum(*p.arith, target);
    return p;
  }
  p.form = AssignPlan::Form::Entry;
  p.entry = intern(v);
  return p;
}

std::vector<ArgPlan> plan_args(const Node& node) {
  std::vector<ArgPlan> out;
  if (!node.args) return out;
  out.reserve(node.args->size());
  for (const auto& [param, expr] : *node.args) {
    const Sym name = intern(param);
    ArgPlan& arg = out.emplace_back(ArgPlan{param, name, std::make_unique<SubExpr>(expr, 0), sym_index(name)});
    // Every argument is evaluated as soon as its call runs.
    if (const Expr& e = arg.expr->get(); e.op == Expr::Op::Const) arg.literal = &e.value;
  }
  return out;
}

std::shared_ptr<const NodePlan> build_plan(const Node& node) {
  auto p = std::make_shared<NodePlan>();
  switch (node.kind) {
    case Kind::IF:
    case Kind::FOR_C:
      p->expr = std::make_unique<SubExpr>(node.condition.value_or(""), 0);
      // The condition is evaluated as soon as its statement runs.
      p->quick = quick_cond(p->expr->get());
      break;
    case Kind::FOR_N:
      if (node.count_ref) p->expr = std::make_unique<SubExpr>(*node.count_ref, 0);
      break;
    case Kind::ASSIGN:
      p->name = intern(node.name.value_or(""));
      p->assign = plan_assign(node, p->name);
      break;
    case Kind::PRINT:
    case Kind::PRINT_C:
      p->ref = intern(node.ref.value_or(""));
      if (node.concat) p->concat = plan_concat(*node.concat);
      break;
    case Kind::FUNC_CALL:
      p->name = intern(node.name.value_or(""));
      p->args = plan_args(node);
      break;
    case Kind::FUNC_DEF:
      p->name = intern(node.name.value_or(""));
      if (node.params)
        for (const std::string& param : *node.params) p->params.push_back(intern(param));
      break;
    case Kind::BM_RAND:
      p->lo = intern(node.lo.value_or(""));
      p->hi = intern(node.hi.value_or(""));
      [[fallthrough]];
    case Kind::INPUT:
    case Kind::KEY_READ: p->name = intern(node.name.value_or("")); break;
    default: break;
  }
  return p;
}

}  // namespace

const NodePlan& build_plan_of(const Node& node) {
  std::call_once(node.plan_once, [&node] {
    node.plan = build_plan(node);
    node.plan_ready.store(node.plan.get(), std::memory_order_release);
  });
  return *node.plan;
}

}  // namespace kiv
