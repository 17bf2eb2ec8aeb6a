// Node: one statement of the syntax tree.
//
// Built-in fields are typed members (std::optional where a field may be
// absent), so the executor's hot path reads them without lookups, and every
// reader can tell an absent field from a present one. The field table
// (core/model/fields.cpp) names each member once more: a member without a row
// there cannot be read or written by name. Values a library gave in a form
// the members do not hold live in `extra`, by name, and reach it unchanged.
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
#include <utility>
#include <variant>
#include <vector>

#include "core/model/kinds.h"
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

struct Node {
  Kind kind = Kind::Other;
  std::string type;  // the kind's text; for built-in kinds kind_name(kind)
  int line = -1;
  NodeListPtr body = new_node_list();
  NodeListPtr else_body = new_node_list();

  // Fields by kind (see the node kind table). Absent unless set.
  std::optional<std::string> name;        // ASSIGN, BUTTON, ITEM, MOVE, FUNC_*, BM_RAND, INPUT, KEY_READ, XY_MOVE
  std::optional<Value> value;             // ASSIGN (text), MUSIC (number), BOTLIGHT (0/1)
  std::optional<Concat> concat;           // ASSIGN, PRINT, PRINT_C
  std::optional<std::string> text;        // PRINT/PRINT_C literal; BUTTON/ITEM caption
  std::optional<std::string> ref;         // PRINT/PRINT_C variable
  std::optional<bool> str_mode;           // PRINT/PRINT_C
  std::optional<int64_t> list_index;      // PRINT/PRINT_C
  std::optional<int64_t> color;           // PRINT_C, BUTTON, ITEM
  std::optional<std::string> condition;   // IF, FOR_C
  std::optional<int64_t> count;           // FOR_N
  std::optional<std::string> count_ref;   // FOR_N
  std::optional<std::string> target;      // HIDE, SHOW, TOUCH
  std::optional<Coord> x, y;              // MOVE (BUTTON/ITEM use bx, by)
  std::optional<int64_t> bx, by;          // BUTTON, ITEM: x and y
  std::optional<bool> smooth;             // MOVE
  std::optional<double> duration;         // MOVE (written by the executor)
  std::optional<std::string> action;      // MUSIC
  std::optional<std::string> file;        // MUSIC
  std::optional<std::string> lib_name;    // IMPORT_LIB
  std::optional<double> seconds;          // WAIT
  std::optional<bool> consumed;           // WAIT (written by the executor)
  std::optional<std::vector<std::string>> params;  // FUNC_DEF
  std::optional<CallArgs> args;           // FUNC_CALL
  std::shared_ptr<PopupSpec> spec;        // POPUP (null: absent)
  std::optional<std::string> lo, hi;      // BM_RAND
  std::optional<std::string> prompt;      // INPUT
  std::optional<std::string> text_kind;   // BUTTON, ITEM
  std::optional<std::string> image;       // BUTTON, ITEM
  std::optional<bool> hidden;             // BUTTON, ITEM
  std::optional<bool> clickable;          // BUTTON, ITEM
  NodeListPtr touch;                      // BUTTON, ITEM (null: absent)
  std::optional<std::string> axis;        // XY_MOVE
  std::optional<int64_t> delta;           // XY_MOVE
  std::optional<std::string> lib;         // library nodes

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
