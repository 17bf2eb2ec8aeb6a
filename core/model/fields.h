// A node's fields by name: the one table of them, from which library records
// are written into nodes, and plug-ins read, write and list node fields.
//
// A field lives in the typed member the table names, whose type is the
// field's type; the executor reads only the members. A library may give any
// field a value of any type and reads back that very value:
// - a value of the member's type goes into the member;
// - a value the member takes converted (a flag as a whole number, a whole
//   number or a flag as a decimal or coordinate, a list of texts as
//   parameter names) goes into the member converted, and is also kept as
//   given in Node::extra;
// - any other value is kept in Node::extra alone, and the member is absent
//   (an empty list for body and else_body, which are never absent).
// Reading prefers the kept value. Names the table does not list live in
// Node::extra only.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/model/node.h"

namespace kiv {

// The members a field may live in.
using FieldMember =
    std::variant<std::optional<std::string> Node::*, std::optional<bool> Node::*, std::optional<int64_t> Node::*,
                 std::optional<double> Node::*, std::optional<Value> Node::*, std::optional<Coord> Node::*,
                 std::optional<std::vector<std::string>> Node::*, std::optional<Concat> Node::*,
                 std::optional<CallArgs> Node::*, std::shared_ptr<PopupSpec> Node::*, NodeListPtr Node::*>;

struct FieldDesc {
  // BUTTON and ITEM keep x and y as whole numbers (bx, by); other kinds keep
  // them as coordinate operands: one name, two rows.
  enum class Kinds : unsigned char { All, Declarations, Others };

  std::string_view name;
  FieldMember member;
  Kinds kinds = Kinds::All;
  bool never_absent = false;  // body, else_body: absent reads as an empty list
};

// Every row, in the order names are listed.
std::span<const FieldDesc> field_table();
// The row of `name` for nodes of `kind`, or null for a name of the library's own.
const FieldDesc* find_field(Kind kind, std::string_view name);
// Whether the row's member holds a value.
bool member_set(const Node& n, const FieldDesc& d);

void set_field(Node& n, std::string_view name, const Value& v);
// Puts a node list into a field of node lists (body, else_body, touch);
// false, changing nothing, when `name` is no such field or `list` is null.
bool set_field(Node& n, std::string_view name, NodeListPtr list);

// The names of the fields the node carries, table rows first.
std::vector<std::string> field_names(const Node& n);

// For writes the core makes after parsing: drops what a library kept for
// `name`, so that the member's new value reads back.
inline void drop_kept_value(Node& n, std::string_view name) {
  if (n.extra.empty()) return;
  if (auto it = n.extra.find(name); it != n.extra.end()) n.extra.erase(it);
}

namespace field_detail {
template <class T, class F>
decltype(auto) pass(const std::optional<T>& m, F& f) {
  return f(*m);
}
template <class T, class F>
decltype(auto) pass(const std::shared_ptr<T>& m, F& f) {
  return f(m);
}
}  // namespace field_detail

// Calls `f` with what field `name` holds: the kept `const Value&`, or the
// member's content (`const T&` of an optional member, the shared pointer of
// spec and the node lists). Returns R{} when the node does not carry it. `f`
// takes every member type, so a new member type does not compile until every
// reader handles it.
template <class R, class F>
R read_field(const Node& n, std::string_view name, F&& f) {
  if (auto it = n.extra.find(name); it != n.extra.end()) return f(it->second);
  const FieldDesc* d = find_field(n.kind, name);
  if (!d || !member_set(n, *d)) return R{};
  return std::visit([&](auto m) -> R { return field_detail::pass(n.*m, f); }, d->member);
}

}  // namespace kiv
