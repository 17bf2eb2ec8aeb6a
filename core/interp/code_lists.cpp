// Evaluating lists, their elements and lengths, and the joining of texts.
#include <cmath>

#include "core/interp/code_ops.h"
#include "core/model/errors.h"
#include "core/model/messages.h"
#include "core/model/text.h"

namespace kiv::ops {

namespace {

// Element k of a list: its position checked, or the message.
const Value* element(const Code& c, Frame& f, const Value& base, const Num& k) {
  const std::string& name = c.a->text;
  if (!base.is_list()) return fail(f, err(ERR_TYPE, msg::not_a_list(name, c.text)));
  int64_t i = k.i;
  if (!k.whole) {
    if (k.d != std::floor(k.d) || !std::isfinite(k.d)) return fail(f, msg::element_position_not_whole(name));
    i = truncate_to_whole(k.d);
  }
  const List* items = base.list().get();
  const auto n = static_cast<int64_t>(items ? items->size() : 0);
  if (i < 0 || i >= n) return fail(f, err(ERR_ENTITY, msg::no_such_element(name, i, n)));
  return &(*items)[static_cast<size_t>(i)];
}

}  // namespace

// Each element is evaluated in turn; a list element shares its list.
bool add_elements(const Code& c, Frame& f, List& items) {
  for (const Code* kid : c.kids) {
    const Value* v = kid->value(*kid, f);
    if (!v) {
      // A name that is no variable is a piece the list cannot hold.
      if (f.undefined && kid->name && kid->value == var_value) {
        f.undefined = false;
        forget_noted_fault();
        f.message = msg::list_element_unknown(*kid->name);
      }
      return false;
    }
    items.push_back(*v);
  }
  return true;
}

const Value* list_value(const Code& c, Frame& f) {
  List items;
  items.reserve(c.kids.size());
  if (!add_elements(c, f, items)) return nullptr;
  f.regs[c.reg] = make_list(std::move(items));
  return &f.regs[c.reg];
}

// The element itself where the list lives in a plain environment; a copy
// taken under the lock where other threads may change the list.
const Value* index_value(const Code& c, Frame& f) {
  Num k;
  const NumState s = c.b->number(*c.b, f, k);
  if (s == NumState::Failed) return nullptr;
  if (s != NumState::Ok) return fail(f, msg::element_position_not_whole(c.a->text));
  if (!f.plain && c.a->name && c.a->value == var_value) {
    auto g = f.env.guard();
    const Value* base = f.env.vars().find_at(c.a->slot);
    if (!base) return undefined(f, c.a->name);
    const Value* e = element(c, f, *base, k);
    if (!e) return nullptr;
    f.regs[c.reg] = *e;
    return &f.regs[c.reg];
  }
  const Value* base = c.a->value(*c.a, f);
  if (!base) return nullptr;
  const Value* e = element(c, f, *base, k);
  if (!e) return nullptr;
  // A list made by the expression itself lives in a register: the element
  // is taken out of it before the register is used again.
  if (!(c.a->name && c.a->value == var_value) && c.a->value != ops::literal_value) {
    Value copy = *e;
    f.regs[c.reg] = std::move(copy);
    return &f.regs[c.reg];
  }
  return e;
}

const Value* len_value(const Code& c, Frame& f) {
  const Value* v = c.a->value(*c.a, f);
  if (!v) return nullptr;
  int64_t n = 0;
  if (v->is_list())
    n = v->list() ? static_cast<int64_t>(v->list()->size()) : 0;
  else if (v->is_text())
    n = static_cast<int64_t>(text::cp_count(v->text()));
  else
    return fail(f, msg::len_needs_list(c.a->text));
  f.regs[c.reg] = Value(n);
  return &f.regs[c.reg];
}

// The parts' display forms, joined without a separator.
// The text is built in the register's own, whose room a line built on
// every round keeps (an assignment swaps it with the variable's old text).
const Value* concat_value(const Code& c, Frame& f) {
  Value& r = f.regs[c.reg];
  std::string* out = std::get_if<std::string>(&r.v);
  if (!out) out = &r.v.emplace<std::string>();
  out->clear();
  for (const Code* part : c.kids) {
    const Value* v = part->value(*part, f);
    if (!v) return nullptr;
    if (v->is_text())
      *out += v->text();
    else
      append_display_form(*out, *v);
  }
  return &r;
}

}  // namespace kiv::ops
