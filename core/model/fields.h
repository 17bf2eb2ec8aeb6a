// A node's fields by name: the one table of them, from which library records
// are written into nodes, and plug-ins read, write and list node fields.
//
// A field lives in the node's slot the table names, whose type is the
// field's type; the executor reads only those. A library may give any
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
#include <type_traits>
#include <variant>
#include <vector>

#include "core/model/node.h"

namespace kiv {

// A node's field of type T.
template <class T>
struct FieldOf {
  using type = T;
  FieldId id;
  bool operator==(const FieldOf&) const = default;
};

// The fields a row may name, by type.
using FieldMember = std::variant<FieldOf<std::string>, FieldOf<bool>, FieldOf<int64_t>, FieldOf<double>, FieldOf<Value>,
                                 FieldOf<Coord>, FieldOf<std::vector<std::string>>, FieldOf<Concat>, FieldOf<CallArgs>,
                                 FieldOf<std::shared_ptr<PopupSpec>>, FieldOf<NodeListPtr>>;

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
// Whether the node holds the row's field (a statement list that is never
// absent always counts).
bool member_set(const Node& n, const FieldDesc& d);

void set_field(Node& n, std::string_view name, const Value& v);
// Puts a node list into a field of node lists (body, else_body, touch);
// false, changing nothing, when `name` is no such field or `list` is null.
bool set_field(Node& n, std::string_view name, NodeListPtr list);

// The node's own list in field `name`, made (empty) for a statement list
// that is never absent, so that changes to it reach the node; null when the
// field holds no node list.
const NodeListPtr* own_list(Node& n, std::string_view name);

// The names of the fields the node carries, table rows first.
std::vector<std::string> field_names(const Node& n);

// For writes the core makes after parsing: drops what a library kept for
// `name`, so that the member's new value reads back.
inline void drop_kept_value(Node& n, std::string_view name) {
  if (n.extra().empty()) return;
  ExtraFields& extra = n.extra_mut();
  if (auto it = extra.find(name); it != extra.end()) extra.erase(it);
}

// Calls `f` with what field `name` holds: the kept `const Value&`, or the
// field's value (`const T&`; the shared pointer of spec and the node lists,
// a statement list that is never absent as an empty list when the node has
// none). Returns R{} when the node does not carry it. `f` takes every field
// type, so a new field type does not compile until every reader handles it.
template <class R, class F>
R read_field(const Node& n, std::string_view name, F&& f) {
  if (auto it = n.extra().find(name); it != n.extra().end()) return f(it->second);
  const FieldDesc* d = find_field(n.kind, name);
  if (!d || !member_set(n, *d)) return R{};
  return std::visit(
      [&](auto m) -> R {
        using T = typename decltype(m)::type;
        if (const T* v = n.find<T>(m.id)) {
          if constexpr (std::is_same_v<T, NodeListPtr>) {
            if (*v || !d->never_absent) return f(*v);
          } else {
            return f(*v);
          }
        }
        if constexpr (std::is_same_v<T, NodeListPtr>) {
          static const NodeListPtr empty = new_node_list();
          return f(empty);
        }
        return R{};
      },
      d->member);
}

}  // namespace kiv
