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
};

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
  // ASSIGN `a = a + [...]`: the list grows where it is when nothing else
  // holds it.
  bool appends = false;
  uint32_t registers = 0;  // the most any of the expressions needs
};

const NodePlan& build_plan_of(const Node& node);
inline const NodePlan& plan_of(const Node& node) {
  if (const NodePlanBase* p = node.plan_ready.load(std::memory_order_acquire)) return static_cast<const NodePlan&>(*p);
  return build_plan_of(node);
}

// Builds the plans of every statement of a tree (bodies, branches, handlers
// of declarations and function bodies included) before it runs.
void prepare_plans(const NodeList& statements);

// This thread's registers, at least n of them.
inline thread_local Registers t_registers;
inline Value* frame_registers(uint32_t n) { return t_registers.get(n); }

}  // namespace kiv
