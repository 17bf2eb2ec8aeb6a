// Plans: what each statement needs decided once, kept on its node.
//
// Every value a statement takes (a condition, a count, the right of "=", an
// argument, a move's target, a wait) is an expression, compiled once into
// its Code (code.h). A program's plans are built before it runs
// (prepare_plans); a node a library makes while the program runs gets its
// plan on its first execution. Several handler threads may build and read a
// plan at the same time.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/interp/code.h"
#include "core/model/node.h"
#include "core/model/symbol.h"
#include "core/model/value.h"

namespace kiv {

// A concatenation part: a literal text, or a variable (name set).
struct PartPlan {
  std::string text;
  Sym name = nullptr;
};

struct ArgPlan {
  std::string param;
  Sym name = nullptr;
  uint32_t index = 0;  // sym_index(name)
  CompiledPtr expr;
  // The argument when it is a literal: a call passes it without evaluating.
  const Value* literal = nullptr;
  bool numeric = false;  // its natural result is a number (a sum, a product, ...)
};

struct NodePlan;
// An assignment of a sum or product made for its operands' shapes: true
// when it stored the number, false to leave the statement to the general
// path (a shared environment, an operand that is no number, a failure).
using AssignFast = bool (*)(const NodePlan&, Env&);

struct NodePlan : NodePlanBase {
  // IF, FOR_C: the condition; FOR_N: the count; ASSIGN: the value; WAIT:
  // the seconds; PRINT: the printed expression.
  CompiledPtr expr;
  CompiledPtr item;                // ASSIGN to an element: its position
  CompiledPtr x, y;                // MOVE: the targets written as expressions
  Sym name = nullptr;              // ASSIGN, INPUT, KEY_READ, BM_RAND: the variable written; FUNC_*: the function
  Sym ref = nullptr;               // PRINT, PRINT_C
  std::vector<PartPlan> concat;    // ASSIGN, PRINT, PRINT_C
  std::vector<ArgPlan> args;       // FUNC_CALL
  std::vector<Sym> params;         // FUNC_DEF
  Sym lo = nullptr, hi = nullptr;  // BM_RAND bounds read as variables
  // BM_RAND bounds written as whole numbers, which no variable can be named.
  std::optional<int64_t> lo_whole, hi_whole;
  // ASSIGN `a = a + [...]`: the list grows where it is when nothing else
  // holds it.
  bool appends = false;
  bool numeric = false;              // ASSIGN: the value is a number by its form
  AssignFast assign_fast = nullptr;  // ASSIGN: its step (assign_fast.h), or null
  uint32_t slot = 0;                 // ASSIGN: sym_index(name)
  uint32_t registers = 0;            // the most any of the expressions needs
  // IF: its branches, null when empty. While no plug-in can change the tree
  // they are the node's own.
  const NodeList* then_list = nullptr;
  const NodeList* else_list = nullptr;
};

const NodePlan& build_plan_of(const Node& node);
inline const NodePlan& plan_of(const Node& node) {
  if (const NodePlanBase* p = node.plan_ready.load(std::memory_order_acquire)) return static_cast<const NodePlan&>(*p);
  return build_plan_of(node);
}

// An assignment by its plan: its step stores a number or a text in place
// (assign_fast.h); anything the step leaves takes the general path
// (assign.cpp).
Message assign_general(const NodePlan& plan, Env& env);
[[gnu::always_inline]] inline Message assign_planned(const NodePlan& plan, Env& env) {
  if (plan.assign_fast && plan.assign_fast(plan, env)) [[likely]]
    return std::nullopt;
  return assign_general(plan, env);
}

// Builds the plans of every statement of a tree (bodies, branches, handlers
// of declarations and function bodies included) before it runs.
void prepare_plans(const NodeList& statements);

namespace detail {
// This thread's registers, read without a guard: plain values that need
// no construction. They live in a vector of the thread's own (plan.cpp).
inline thread_local constinit Value* t_registers = nullptr;
inline thread_local constinit uint32_t t_register_count = 0;
Value* grow_registers(uint32_t n);
}  // namespace detail

// This thread's registers, at least n of them.
[[gnu::always_inline]] inline Value* frame_registers(uint32_t n) {
  if (n > detail::t_register_count) [[unlikely]]
    return detail::grow_registers(n);
  return detail::t_registers;
}

}  // namespace kiv
