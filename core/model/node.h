// Node: one statement of the syntax tree.
//
// Built-in fields are typed members (std::optional where a field may be
// absent), so the executor's hot path reads them without lookups, and every
// reader can tell an absent field from a present one. The members and the
// field table by name (core/model/fields.cpp) are made from one list,
// core/model/node_fields.h, so every member can be read and written by name.
// Values a library gave in a form the members do not hold live in `extra`,
// by name, and reach it unchanged.
//
// `body` and `else_body` are held by shared pointer: a button record shares
// its declaration's body list, and a node built with given child lists keeps
// those very lists. After parsing only the executor writes to nodes, and only
// `duration` of a MOVE and `consumed` of a WAIT.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "core/model/kinds.h"
#include "core/model/node_fields.h"
#include "core/model/value.h"

namespace kiv {

struct Node;
using NodePtr = std::shared_ptr<Node>;
using NodeList = std::vector<NodePtr>;
using NodeListPtr = std::shared_ptr<NodeList>;

inline NodeListPtr new_node_list() { return std::make_shared<NodeList>(); }

// One part of a concatenation: a literal text or a variable reference.
struct ConcatPart {
  bool is_ref = false;
  std::string text;  // the literal text, or the variable name
  bool operator==(const ConcatPart&) const = default;
};
using Concat = std::vector<ConcatPart>;

// A coordinate operand of a move: a whole number or a variable name.
using Coord = std::variant<int64_t, std::string>;

// The arguments of a function call: (parameter, expression text), in order.
using CallArgs = std::vector<std::pair<std::string, std::string>>;

struct PopupSpec;

// Analyses of statement text made once and kept (see interp/plan.h). Opaque
// here: the model does not depend on the interpreter.
struct NodePlan;

// A field member's first value: an empty list for a list that is never
// absent, absent for every other member.
template <class T, bool NeverAbsent>
T field_start() {
  static_assert(!NeverAbsent || std::is_same_v<T, NodeListPtr>, "only statement lists are never absent");
  if constexpr (NeverAbsent)
    return new_node_list();
  else
    return T{};
}

struct Node {
  Kind kind = Kind::Other;
  std::string type;  // the kind's text; for built-in kinds kind_name(kind)
  int line = -1;
  // Fields by kind (see the node kind table), as core/model/node_fields.h
  // lists them.
#define KIV_NODE_MEMBER(member, type, name, kinds, never_absent) type member = field_start<type, never_absent>();
  KIV_NODE_FIELDS(KIV_NODE_MEMBER)
#undef KIV_NODE_MEMBER

  // Library values by field name (see core/model/fields.h).
  std::map<std::string, Value, std::less<>> extra;

  // Kept analysis of this node's text, built on first execution.
  mutable std::once_flag plan_once;
  mutable std::shared_ptr<const NodePlan> plan;
  // `plan` once it is built: read on every execution without the once-flag.
  mutable std::atomic<const NodePlan*> plan_ready{nullptr};

  Node() = default;
  explicit Node(Kind k, int ln = -1) : kind(k), type(kind_name(k)), line(ln) {}
  Node(std::string type_name, int ln) : kind(kind_from_name(type_name)), type(std::move(type_name)), line(ln) {}
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  // Frees child lists without recursion, however deep the tree.
  ~Node();
};

inline NodePtr make_node(Kind k, int line = -1) { return std::make_shared<Node>(k, line); }

}  // namespace kiv
