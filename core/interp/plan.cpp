// Node plans: what each kind of statement needs decided once.
#include "core/interp/plan.h"

#include "core/interp/assign_fast.h"
#include "core/interp/code_ops.h"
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

// A missing value gives an empty text, and a value that is no text goes through its display form,
// so every assignment reaches the compiler as text.
std::string value_text(const Node& node) {
  if (!node.value()) return {};
  return node.value()->is_text() ? node.value()->text() : display_form(*node.value());
}

// `a = a + [...]` with a the target.
bool appends_to(const Compiled& value, Sym target) {
  const Code& root = value.root();
  // Operands are read only once the root is known to be an addition. Names are interned, so
  // comparing pointers suffices: for target a, `a + [1]` matches, while `b + [1]` and `[1] + a` do
  // not.
  return root.value == ops::arith_value && root.op == expr::BinOp::Add && root.a->value == ops::var_value &&
         root.a->name == target && root.b->value == ops::list_value;
}

std::vector<ArgPlan> plan_args(const Node& node) {
  std::vector<ArgPlan> out;
  if (!node.args()) return out;
  out.reserve(node.args()->size());
  for (const auto& [param, text] : *node.args()) {
    const Sym name = intern(param);
    ArgPlan& arg = out.emplace_back(ArgPlan{param, name, sym_index(name), compile(text, Purpose::Condition), nullptr});
    // Both answers come from the compiled expression, so it has to be in place first; until then
    // literal is null.
    arg.literal = arg.expr->literal();
    arg.numeric = arg.expr->numeric();
  }
  return out;
}

// A move's target written as an expression; a number needs none.
CompiledPtr plan_coord(const std::optional<Coord>& c) {
  // Null covers both an absent target and a numeric one, so a reader of the plan must look at the
  // node to tell them apart.
  if (!c || !std::holds_alternative<std::string>(*c)) return nullptr;
  return compile(std::get<std::string>(*c), Purpose::Condition);
}

const NodeList* statements_of(const NodeListPtr* list) {
  return list && *list && !(*list)->empty() ? list->get() : nullptr;
}

std::unique_ptr<NodePlan> build_plan(const Node& node) {
  auto p = std::make_unique<NodePlan>();
  switch (node.kind) {
    case Kind::IF:
      p->then_list = statements_of(node.body_if());
      p->else_list = statements_of(node.else_body_if());
      // IF shares the condition step of FOR_C; a missing condition is compiled as an empty text.
      [[fallthrough]];
    case Kind::FOR_C: p->expr = compile(node.condition().value_or(""), Purpose::Condition); break;
    case Kind::FOR_N:
      if (node.count_ref()) p->expr = compile(*node.count_ref(), Purpose::Condition);
      break;
    case Kind::ASSIGN:
      p->name = intern(node.name().value_or(""));
      // A non-empty concatenation replaces the value: expr, item and assign_fast stay null and
      // slot stays 0. An empty one falls through to the value below.
      if (node.concat() && !node.concat()->empty()) {
        p->concat = plan_concat(*node.concat());
        break;
      }
      p->expr = compile(value_text(node), Purpose::Assignment, *p->name);
      if (node.item()) p->item = compile(*node.item(), Purpose::Condition);
      // Needs expr and item already set. Assigning to an element never counts as appending, even
      // when its value has that form.
      p->appends = !p->item && appends_to(*p->expr, p->name);
      p->numeric = p->expr->numeric();
      p->slot = sym_index(p->name);
      // Element assignments and appends keep a null step, which makes assign_planned send them to
      // assign_general.
      if (!p->item && !p->appends) p->assign_fast = fast_assignment(*p->expr);
      break;
    case Kind::PRINT:
    case Kind::PRINT_C:
      p->ref = intern(node.ref().value_or(""));
      if (node.concat()) p->concat = plan_concat(*node.concat());
      if (node.expr()) p->expr = compile(*node.expr(), Purpose::Assignment);
      break;
    case Kind::WAIT:
      if (node.expr()) p->expr = compile(*node.expr(), Purpose::Condition);
      break;
    case Kind::MOVE:
      p->x = plan_coord(node.x());
      p->y = plan_coord(node.y());
      break;
    case Kind::FUNC_CALL:
      p->name = intern(node.name().value_or(""));
      p->args = plan_args(node);
      break;
    case Kind::FUNC_DEF:
      p->name = intern(node.name().value_or(""));
      if (node.params())
        for (const std::string& param : *node.params()) p->params.push_back(intern(param));
      break;
    case Kind::BM_RAND:
      p->lo = intern(node.lo().value_or(""));
      p->hi = intern(node.hi().value_or(""));
      // Missing bounds were interned as empty texts, so both symbols can be dereferenced here.
      p->lo_whole = text::parse_int(text::trim(*p->lo));
      p->hi_whole = text::parse_int(text::trim(*p->hi));
      [[fallthrough]];
    case Kind::INPUT:
    case Kind::KEY_READ: p->name = intern(node.name().value_or("")); break;
    default: break;
  }
  // The largest need, not the sum: expressions needing 3 and 5 registers give 5. Absent
  // expressions are null and skipped.
  for (const CompiledPtr* c : {&p->expr, &p->item, &p->x, &p->y})
    if (*c) p->registers = std::max(p->registers, (*c)->registers());
  for (const ArgPlan& a : p->args) p->registers = std::max(p->registers, a.expr->registers());
  return p;
}

void prepare_list(const NodeList& list, int depth);

// The plan is requested only for its side effect of being published on the node.
void prepare_node(const Node& n, int depth) {
  (void)plan_of(n);
  // Checked after planning, so a node at depth 201 still gets its plan but its children do not.
  // This bounds the mutual recursion with prepare_list.
  if (depth > 200) return;  // deeper statements get their plans when they run
  prepare_list(n.body(), depth + 1);
  prepare_list(n.else_body(), depth + 1);
  if (n.touch()) prepare_list(*n.touch(), depth + 1);
}

void prepare_list(const NodeList& list, int depth) {
  for (const NodePtr& n : list)
    if (n) prepare_node(*n, depth);
}

}  // namespace

// Threads that reach a node at once may each build its plan: the first to
// publish it wins, and the others drop theirs.
const NodePlan& build_plan_of(const Node& node) {
  std::unique_ptr<NodePlan> built = build_plan(node);
  const NodePlanBase* none = nullptr;
  // Release on success makes the finished plan visible to the acquire load in plan_of. On failure
  // the exchange writes the winner's pointer into none, and built frees the losing plan on return.
  if (node.plan_ready.compare_exchange_strong(none, built.get(), std::memory_order_acq_rel, std::memory_order_acquire))
    return *built.release();
  return static_cast<const NodePlan&>(*none);
}

void prepare_plans(const NodeList& statements) { prepare_list(statements, 0); }

// Resizing may move the vector, so register pointers obtained earlier on this thread must not be
// used afterwards. The 8 spare registers save regrowth: if n is 20 and registers_needed() gives
// 12, there are 28, and requests up to 28 return without coming here.
Value* detail::grow_registers(uint32_t n) {
  thread_local std::vector<Value> registers;
  registers.resize(std::max<size_t>(n, registers_needed()) + 8);
  t_registers = registers.data();
  t_register_count = static_cast<uint32_t>(registers.size());
  return t_registers;
}

}  // namespace kiv
