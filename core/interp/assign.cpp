// Assignment: the right-hand side is evaluated and stored; a number is
// stored without building a value, and `a = a + [v]` grows the list where it
// is when nothing else holds it.
#include "core/interp/code_ops.h"
#include "core/interp/expr.h"
#include "core/interp/plan.h"
#include "core/interp/statements.h"
#include "core/model/errors.h"
#include "core/model/messages.h"

namespace kiv {

namespace {

// The parts of an `and` joining from `first` on, added to `out`.
Message join_parts(const NodePlan& plan, const Env& env, std::string& out, bool& undefined, size_t first = 0) {
  std::optional<Value> copy;
  for (size_t i = first; i < plan.concat.size(); ++i) {
    const PartPlan& p = plan.concat[i];
    if (!p.name) {
      out += p.text;
      continue;
    }
    const Value* v = env.read(p.name, copy);
    if (!v) {
      undefined = true;
      return noted(msg::undefined_variable(p.text));
    }
    if (v->is_text())
      out += v->text();
    else
      append_display_form(out, *v);
  }
  return std::nullopt;
}

// a[k] = v: the list itself changes, for every variable that shares it.
Message assign_element(const NodePlan& plan, Env& env, Frame& f) {
  Num k;
  const NumState s = evaluate_number(*plan.item, f, k);
  const std::string& name = *plan.name;
  if (s == NumState::Failed) return std::move(f.message);
  if (s != NumState::Ok || (!k.whole && k.d != static_cast<double>(truncate_to_whole(k.d))))
    return msg::element_position_not_whole(name);
  const int64_t i = k.whole ? k.i : truncate_to_whole(k.d);
  const Value* v = evaluate(*plan.expr, f);
  if (!v) return std::move(f.message);
  Value item = *v;
  auto g = env.guard();
  const Value* list = env.vars().find(plan.name);
  if (!list) return noted(msg::undefined_variable(name));
  if (!list->is_list() || !list->list())
    return err(ERR_TYPE, msg::not_a_list(name, name + "[" + plan.item->text() + "] = ..."));
  List& items = *list->list();
  const auto n = static_cast<int64_t>(items.size());
  if (i < 0 || i >= n) return err(ERR_ENTITY, msg::no_such_element(name, i, n));
  items[static_cast<size_t>(i)] = std::move(item);
  return std::nullopt;
}

// a = a + [v, ...] on a list only this variable holds: appended in place.
bool append_in_place(const NodePlan& plan, Env& env, Frame& f, Message& m) {
  Value* slot = env.plain_slot(plan.name);
  if (!slot || !slot->is_list() || !slot->list() || slot->list().use_count() != 1) return false;
  // The new elements go straight to the end; one that cannot be had takes
  // back those before it.
  List& list = *slot->list();
  const size_t before = list.size();
  if (!ops::add_elements(*plan.expr->root().b, f, list)) {
    list.resize(before);
    m = std::move(f.message);
  }
  return true;
}

// s = s and ...: a text only this run holds grows where it is, as a loop
// building a line makes it do every round. A part that cannot be read leaves
// it as it was.
bool extend_in_place(const NodePlan& plan, Env& env, Message& m) {
  if (plan.concat.empty() || plan.concat.front().name != plan.name) return false;
  Value* slot = env.plain_slot(plan.name);
  if (!slot || !slot->is_text()) return false;
  std::string& text = *std::get_if<std::string>(&slot->v);
  const size_t before = text.size();
  bool undefined = false;
  m = join_parts(plan, env, text, undefined, 1);
  if (m) text.resize(before);
  return true;
}

// The text the target holds, where it can be changed in place.
std::string* text_slot(const NodePlan& plan, Env& env) {
  Value* target = env.plain_slot_at(plan.slot);
  return target ? std::get_if<std::string>(&target->v) : nullptr;
}

}  // namespace

Message assign_general(const NodePlan& plan, Env& env) {
  if (!plan.expr) {
    if (Message m; extend_in_place(plan, env, m)) return m;
    std::string text;
    bool undefined = false;
    KIV_TRY(join_parts(plan, env, text, undefined));
    env.set_text(plan.name, std::move(text));
    return std::nullopt;
  }
  Frame f(env, frame_registers(plan.registers), kivif_switch(env));
  if (plan.item) return assign_element(plan, env, f);
  const Code& root = plan.expr->root();
  if (plan.appends) {
    Message m;
    if (append_in_place(plan, env, f, m)) return m;
  }
  if (plan.numeric && !plan.appends) [[likely]] {
    Num n;
    switch (root.number(root, f, n)) {
      case NumState::Ok:
        if (n.whole)
          env.set_whole(plan.name, n.i);
        else
          env.set_decimal(plan.name, n.d);
        return std::nullopt;
      case NumState::Failed: return std::move(f.message);
      case NumState::NotNumber: break;
    }
  }
  const Value* v = root.value(root, f);
  if (!v) return std::move(f.message);
  // A list or a text the expression made is taken, not copied: a list only
  // this variable holds can then grow in place.
  std::string* text = v->is_text() ? text_slot(plan, env) : nullptr;
  if (Value* made = f.made(v, plan.expr->registers())) {
    // A text made over a text trades places with it: the register keeps
    // the old one's room for the next time.
    if (text)
      text->swap(*std::get_if<std::string>(&made->v));
    else
      env.set(plan.name, std::move(*made));
    return std::nullopt;
  }
  // A text copied over a text goes into the room the old one had, and a
  // number (an element read, say) into its variable's slot.
  if (text) {
    *text = v->text();
    return std::nullopt;
  }
  if (v->is_int() || v->is_decimal())
    if (Value* target = env.plain_slot_at(plan.slot)) {
      ops::store_number(*target, v->is_int() ? Num::of(v->as_int()) : Num::of(v->as_decimal()));
      return std::nullopt;
    }
  env.set(plan.name, *v);
  return std::nullopt;
}

Message exec_assign(const Node& node, Env& env) { return assign_planned(plan_of(node), env); }

}  // namespace kiv
