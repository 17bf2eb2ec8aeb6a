// Printing: PRINT and PRINT_C in their four forms.
#include "core/interp/expr.h"
#include "core/interp/plan.h"
#include "core/interp/statements.h"
#include "core/model/colors.h"
#include "core/model/errors.h"
#include "core/model/messages.h"

namespace kiv {

namespace {

// A null list yields one static empty list, so the returned reference does not point at a
// temporary.
const List& items_of(const Value& v) {
  static const List empty;
  return v.list() ? *v.list() : empty;
}

Message print_element(const std::string& ref, int64_t k, const Value& v, std::string& out) {
  if (!v.is_list()) {
    const std::string ks = std::to_string(k);
    return err(ERR_TYPE, "'" + ref + "' 不是列表，不能用 print(int " + ks + " " + ref + ")");
  }
  const List& items = items_of(v);
  // The signed count matters below: compared as unsigned, k = -1 would become a huge number and be
  // refused as past the end.
  const auto n = static_cast<int64_t>(items.size());
  if (k >= n)
    return err(ERR_ENTITY,
               "列表 '" + ref + "' 没有第 " + std::to_string(k) + " 个元素（范围 0~" + std::to_string(n - 1) + "）");
  // The grammar only gives k >= 0; a library's negative index counts from the end.
  const int64_t i = k < 0 ? k + n : k;
  // With three items, k = -1 gives index 2, while k = -4 gives -1 and throws; an index too high
  // returns a message instead.
  if (i < 0) throw RuntimeFailure("列表下标 " + std::to_string(k) + " 超出范围");
  out = display_form(items[static_cast<size_t>(i)]);
  return std::nullopt;
}

// The text a print of a variable produces, or its message.
Message variable_text(const Node& node, const NodePlan& plan, const Env& env, std::string& out) {
  const std::string& ref = *plan.ref;
  std::optional<Value> copy;
  const Value* found = env.read(plan.ref, copy);
  if (!found) return noted(err(ERR_ENTITY, msg::undefined_variable(ref)));
  const Value& v = *found;
  // An index wins over the str mode, and print_element has no number check, so a number inside a
  // list prints even without str.
  if (node.list_index()) return print_element(ref, *node.list_index(), v, out);
  if (node.str_mode().value_or(false)) {
    out = str_form(v);
    return std::nullopt;
  }
  if (v.is_number()) return err(ERR_TYPE, "print() 不能直接打印数字，请用 print(str " + ref + ")");
  out = display_form(v);
  return std::nullopt;
}

// print(str EXPR) and print(EXPR): the plain form refuses a number, as
// for a variable.
Message expression_text(const Node& node, const NodePlan& plan, const Env& env, std::string& out) {
  Frame f(env, frame_registers(plan.registers), kivif_switch(env));
  const Value* v = evaluate(*plan.expr, f);
  // After a null result the frame holds the reason: an undefined variable is reported as
  // ERR_ENTITY, and another message is passed on as it stands.
  if (!v) return f.undefined ? err(ERR_ENTITY, *f.message) : std::move(f.message);
  if (node.str_mode().value_or(false)) {
    out = str_form(*v);
    return std::nullopt;
  }
  if (v->is_number()) return err(ERR_TYPE, "print() 不能直接打印数字，请用 print(str " + plan.expr->text() + ")");
  out = display_form(*v);
  return std::nullopt;
}

// Appends the parts to out and returns the name of the first undefined variable, or nothing when
// all were joined. On a miss, out keeps what was joined so far, and exec_print drops it by
// returning.
std::optional<std::string> join_concat(const std::vector<PartPlan>& parts, const Env& env, std::string& out) {
  // One buffer serves the whole loop: each value is appended before the next read is handed the
  // buffer again.
  std::optional<Value> copy;
  for (const PartPlan& p : parts) {
    if (!p.name) {
      out += p.text;
      continue;
    }
    const Value* v = env.read(p.name, copy);
    if (!v) return p.text;
    if (v->is_text())
      out += v->text();
    else
      append_display_form(out, *v);
  }
  return std::nullopt;
}

}  // namespace

// The color is checked before the text is built, and the text is complete before emit_output, so a
// print that returns a message adds nothing to output. A PRINT_C without a color prints like
// PRINT, with color left empty.
Message exec_print(const Node& node, Env& env, OutputList& output) {
  std::optional<int> color;
  if (node.kind == Kind::PRINT_C && node.color()) {
    const int64_t c = *node.color();
    if (!is_color_code(c)) return err(ERR_TYPE, msg::color_out_of_range(c));
    color = static_cast<int>(c);
  }
  const NodePlan& plan = plan_of(node);
  std::string text;
  if (plan.expr) {
    KIV_TRY(expression_text(node, plan, env, text));
  } else if (node.concat()) {
    if (auto missing = join_concat(plan.concat, env, text))
      return noted(err(ERR_ENTITY, msg::undefined_variable(*missing)));
  } else if (node.text()) {
    text = *node.text();
  } else {
    KIV_TRY(variable_text(node, plan, env, text));
  }
  emit_output(std::move(text), color, env, output);
  return std::nullopt;
}

// Collects the line before looking for a callback, so a host without one still finds it in the
// output.
void emit_output(std::string text, std::optional<int> color, const Env& env, OutputList& output) {
  output.push_back({std::move(text), color});
  if (!env.callbacks.print) return;
  try {
    // The collected entry's own text: the callback cannot reach the list.
    env.callbacks.print(output.back().text, color);
  } catch (...) {
    // A failing print callback changes nothing: the line is already collected.
  }
}

}  // namespace kiv
