// Plans: the analysis of a statement's text, made once and kept on its node.
//
// Conditions, counts, right-hand sides and call arguments are written as
// text, and the rules that read them are stated as pattern matches. Matching
// them again on every round of a loop would cost more than the work itself,
// so each text is compiled once into a small tree whose evaluation takes the
// very same steps, with variables as interned names.
//
// Two things are only known at run time and are therefore kept open: whether
// the `kiv-if` operators are switched on (a logical node keeps the reading
// without them as well), and which branches are reached at all. Every
// sub-expression is compiled the first time it is evaluated, so the work is
// proportional to what a run actually evaluates, and a text that would nest
// too deeply fails only when that nesting is reached.
//
// A node's plan is built on its first execution (plan_of) and never changes;
// several handler threads may build and read it at the same time.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/interp/quick.h"
#include "core/model/node.h"
#include "core/model/symbol.h"
#include "core/model/value.h"

namespace kiv {

struct Expr;

// An expression text and its tree, compiled on first use.
class SubExpr {
 public:
  // NoLogic reads the text as if the `kiv-if` switch were off: the reading a
  // logical node falls back to.
  enum class Mode { Full, NoLogic };
  SubExpr(std::string text, int depth, Mode mode = Mode::Full);
  const Expr& get() const {
    if (const Expr* e = ready_.load(std::memory_order_acquire)) return *e;
    return compile();
  }
  const std::string& text() const { return text_; }

 private:
  const Expr& compile() const;

  std::string text_;
  int depth_;
  Mode mode_;
  mutable std::once_flag once_;
  mutable std::unique_ptr<const Expr> expr_;
  mutable std::atomic<const Expr*> ready_{nullptr};  // expr_ once compiled
};
using SubExprPtr = std::unique_ptr<SubExpr>;

// Nesting of sub-expressions beyond which evaluation ends the run.
inline constexpr int kMaxExprDepth = 400;

struct Expr {
  enum class Op {
    Const,     // a quoted or number literal: `value`
    Var,       // a name: `name`
    Coord,     // x(NAME) / y(NAME): `x_axis`, `object`; `text` is the trimmed expression
    Fail,      // a fixed message: `text`
    Logic,     // `is_or`, `left`, `right`; `off` when the switch is off
    Compare,   // = or != (`negate`): `left`, `right`
    Ordering,  // NAME >= ... : `name` (or a computed `left`), `order`, `right`; `text` is the expression as passed in
    TooDeep,   // nested beyond kMaxExprDepth
    Arith,     // `terms` folded left to right; `text` is the trimmed expression
  };
  // One step of a sum or product: `op` ('+', '-', '*' or '/') applied to the
  // result so far and `operand`. The first term's op is 0 (it is the start),
  // or '-' / '+' for a unary sign, which starts from 0.
  struct Term {
    char op = 0;
    std::unique_ptr<const Expr> operand;
  };
  Op op = Op::Fail;
  Value value;
  Sym name = nullptr;
  std::string text;
  std::string object;
  bool x_axis = false;
  bool is_or = false;
  bool negate = false;
  Order order = Order::Gt;
  SubExprPtr left, right, off;
  std::vector<Term> terms;  // Arith
};

// Compiles one level of an expression text.
std::unique_ptr<const Expr> compile_expr(std::string_view raw, int depth, SubExpr::Mode mode);

// Arithmetic: + - * / with the usual precedence, parentheses and signs.
// In a condition an operand is a literal, a name or a coordinate read; on the
// right of an assignment any other word is a variable name (which then is
// undefined), as for a single operator before.
enum class ArithAtoms { Condition, Assignment };
struct ArithParse {
  std::unique_ptr<Expr> expr;  // null when the text is no arithmetic
  bool computed = false;       // it holds an operator or parentheses
};
ArithParse parse_arith(std::string_view s, int depth, ArithAtoms atoms);

// A concatenation part: a literal text, or a variable (name set).
struct PartPlan {
  std::string text;
  Sym name = nullptr;
};

// An element of a list literal.
struct ItemPlan {
  enum class Kind { Literal, Variable, Empty };
  Kind kind = Kind::Literal;
  Value value;
  Sym name = nullptr;  // the trimmed piece when Variable
};

// The right-hand side of an assignment, by the first step that applies.
struct AssignPlan {
  enum class Form { Concat, List, Literal, Arith, Entry };
  Form form = Form::Entry;
  std::vector<PartPlan> parts;        // Concat
  std::vector<ItemPlan> items;        // List
  Value literal;                      // Literal
  std::unique_ptr<const Expr> arith;  // Arith
  QuickSum quick;                     // Arith: its quick shape, if it has one
  Sym entry = nullptr;                // Entry: the whole right-hand side as a name
};

struct ArgPlan {
  std::string param;
  Sym name = nullptr;
  SubExprPtr expr;
  uint32_t index = 0;  // sym_index(name)
  // The argument when it is a literal (into `expr`'s compiled tree, which
  // lives as long as the plan): a call passes it without looking at the tree.
  const Value* literal = nullptr;
};

struct NodePlan {
  SubExprPtr expr;                 // IF, FOR_C: condition; FOR_N: count_ref
  QuickCond quick;                 // IF, FOR_C: the condition's quick shape, if it has one
  AssignPlan assign;               // ASSIGN
  Sym name = nullptr;              // ASSIGN, INPUT, KEY_READ, BM_RAND: the variable written; FUNC_*: the function
  Sym ref = nullptr;               // PRINT, PRINT_C
  std::vector<PartPlan> concat;    // PRINT, PRINT_C
  std::vector<ArgPlan> args;       // FUNC_CALL
  std::vector<Sym> params;         // FUNC_DEF
  Sym lo = nullptr, hi = nullptr;  // BM_RAND bounds read as variables
};

const NodePlan& build_plan_of(const Node& node);
inline const NodePlan& plan_of(const Node& node) {
  if (const NodePlan* p = node.plan_ready.load(std::memory_order_acquire)) return *p;
  return build_plan_of(node);
}

}  // namespace kiv
