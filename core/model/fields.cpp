/*
 * Looks up a node's fields by name in one table and moves values between the typed slot a row
 * names and the node's extra map. A write finds the row for the node's kind, converts the value
 * with a fit overload, puts or erases the slot in store, then keeps or drops the raw value in
 * extra. Readers prefer extra, so a write has to leave slot and extra agreeing.
 */
#include "core/model/fields.h"

#include <type_traits>

namespace kiv {

namespace {

using K = FieldDesc::Kinds;

constexpr FieldDesc kFields[] = {
#define KIV_FIELD_ROW(member, T, name, kinds, never_absent) {name, FieldOf<T>{FieldId::member}, K::kinds, never_absent},
    KIV_NODE_FIELDS(KIV_FIELD_ROW)
#undef KIV_FIELD_ROW
};

// BUTTON and ITEM take Declarations rows, other kinds take Others, so a name with two rows, such
// as x, resolves to the one that suits the node.
bool applies(K kinds, Kind kind) {
  if (kinds == K::All) return true;
  const bool decl = kind == Kind::BUTTON || kind == Kind::ITEM;
  return (kinds == K::Declarations) == decl;
}

// ---- Conversions: how a value fits a member of type T ----

// `exact`: the member gives the value back as it was, so nothing is kept.
template <class T>
struct Fit {
  std::optional<T> value;
  bool exact = false;
};
// An empty tag for the second argument of fit: overloads cannot be chosen by return type alone.
template <class T>
using As = std::type_identity<T>;

Fit<std::string> fit(const Value& v, As<std::string>) {
  if (v.is_text()) return {v.text(), true};
  return {};
}
Fit<bool> fit(const Value& v, As<bool>) {
  if (v.is_flag()) return {v.flag(), true};
  return {};
}
Fit<int64_t> fit(const Value& v, As<int64_t>) {
  if (v.is_whole()) return {v.to_whole(), v.is_int()};
  return {};
}
// The whole number 3 goes in as 3.0 but is not exact, so the caller also keeps the 3 for reading
// back.
Fit<double> fit(const Value& v, As<double>) {
  if (v.is_number()) return {v.to_double(), v.is_decimal()};
  return {};
}
Fit<Value> fit(const Value& v, As<Value>) { return {v, true}; }
Fit<Coord> fit(const Value& v, As<Coord>) {
  if (v.is_whole()) return {Coord(v.to_whole()), v.is_int()};
  if (v.is_text()) return {Coord(v.text()), true};
  return {};
}
// Never exact: the member holds a copy, and the library's list is kept so
// that it reads back as the list it gave, shared.
Fit<std::vector<std::string>> fit(const Value& v, As<std::vector<std::string>>) {
  if (!v.is_list()) return {};
  std::vector<std::string> names;
  for (const Value& e : *v.list()) {
    // One element that is not text refuses the whole list, so the member never holds part of it.
    if (!e.is_text()) return {};
    names.push_back(e.text());
  }
  return {std::move(names), false};
}
// Structured members are built by the parser; a library's value is kept.
Fit<Concat> fit(const Value&, As<Concat>) { return {}; }
Fit<CallArgs> fit(const Value&, As<CallArgs>) { return {}; }

// Stores what fits of `v` in the field; true when nothing need be kept.
template <class T>
bool store(Node& n, FieldOf<T> m, const Value& v, const FieldDesc&) {
  Fit<T> f = fit(v, As<T>{});
  const bool exact = f.value && f.exact;
  // When nothing fits, the slot must be erased, or the executor would go on using the value from
  // before this write.
  if (f.value)
    n.put<T>(m.id, std::move(*f.value));
  else
    n.erase(m.id);
  return exact;
}
// Chosen over the template because it is not one. No library value becomes a popup: the slot is
// cleared, and false makes the caller keep the value.
bool store(Node& n, FieldOf<std::shared_ptr<PopupSpec>> m, const Value&, const FieldDesc&) {
  n.erase(m.id);
  return false;
}
bool store(Node& n, FieldOf<NodeListPtr> m, const Value&, const FieldDesc&) {
  n.erase(m.id);
  return false;
}

}  // namespace

std::span<const FieldDesc> field_table() { return kFields; }

const FieldDesc* find_field(Kind kind, std::string_view name) {
  for (const FieldDesc& d : kFields)
    if (d.name == name && applies(d.kinds, kind)) return &d;
  return nullptr;
}

bool member_set(const Node& n, const FieldDesc& d) {
  if (d.never_absent) return true;
  return std::visit(
      [&](auto m) {
        using T = typename decltype(m)::type;
        const T* v = n.find<T>(m.id);
        if constexpr (std::is_same_v<T, std::shared_ptr<PopupSpec>> || std::is_same_v<T, NodeListPtr>)
          return v && *v;
        else
          return v != nullptr;
      },
      d.member);
}

void set_field(Node& n, std::string_view name, const Value& v) {
  const FieldDesc* d = find_field(n.kind, name);
  // Without a row the visit is skipped and exact is false, so an unknown name goes to extra.
  const bool exact = d && std::visit([&](auto m) { return store(n, m, v, *d); }, d->member);
  if (exact)
    drop_kept_value(n, name);
  else
    n.extra_mut().insert_or_assign(std::string(name), v);
}

bool set_field(Node& n, std::string_view name, NodeListPtr list) {
  const FieldDesc* d = find_field(n.kind, name);
  const auto* member = d ? std::get_if<FieldOf<NodeListPtr>>(&d->member) : nullptr;
  if (!member || !list) return false;
  n.put<NodeListPtr>(member->id, std::move(list));
  // A value kept earlier under this name would otherwise hide the new list from readers.
  drop_kept_value(n, name);
  return true;
}

const NodeListPtr* own_list(Node& n, std::string_view name) {
  const FieldDesc* d = find_field(n.kind, name);
  const auto* member = d ? std::get_if<FieldOf<NodeListPtr>>(&d->member) : nullptr;
  // A kept value is what readers see, so changes made to the member's list would go unnoticed; the
  // answer is null instead.
  if (!member || n.extra().contains(name)) return nullptr;
  NodeListPtr* list = n.find<NodeListPtr>(member->id);
  if (!list || !*list) {
    if (!d->never_absent) return nullptr;
    list = &n.put<NodeListPtr>(member->id, new_node_list());
  }
  return list;
}

std::vector<std::string> field_names(const Node& n) {
  std::vector<std::string> out;
  for (const FieldDesc& d : kFields)
    if (applies(d.kinds, n.kind) && (member_set(n, d) || n.extra().contains(d.name))) out.emplace_back(d.name);
  // Names with a row for this kind were handled above; skipping them here keeps them from being
  // listed twice.
  for (const auto& [name, v] : n.extra())
    if (!find_field(n.kind, name)) out.push_back(name);
  return out;
}

}  // namespace kiv
