// Failures that are not learner messages.
//
// The language core reports program faults as messages (values). A few
// faults cannot be told that way: a comparison that cannot be made, nesting
// deeper than the thread's stack allows, a broken host callback. They travel
// as RuntimeFailure and become the runtime-failure diagnostic at the entry
// points, which name no line. Deep recursion is caught before the stack runs
// out: every recursive step of the interpreter asks stack_nearly_full().
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/model/fault.h"

namespace kiv {

struct RuntimeFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Nothing on success, or the learner-facing message that stops the run.
using Message = std::optional<std::string>;

// What the failure being built on this thread is about. A message stays
// text on its way up; the place that builds a message whose fault code tells
// apart (an undefined variable or function, an expression that cannot be
// evaluated) notes the fault here, and the executor takes it with the line
// of the statement that failed. Every statement starts with no fault noted,
// so a fault noted for a failure that was then passed over never names a
// later one; a place that passes over a failure within its statement
// forgets it.
std::string noted(Said s);
Fault take_noted_fault();

namespace detail {
extern thread_local constinit FaultKind t_noted_kind;
}  // namespace detail

inline void forget_noted_fault() { detail::t_noted_kind = FaultKind::Other; }

// The statement whose message ended a list of statements, beside that
// message: its line (-1 unknown) and what the message is about.
struct FailurePoint {
  int line = -1;
  Fault fault;
};

// Returns the message of a step that failed.
#define KIV_TRY(expr)                          \
  do {                                         \
    if (::kiv::Message m_ = (expr)) return m_; \
  } while (0)

namespace detail {
// The lowest frame address this thread may reach; 0 until the thread first
// asks. Kept per thread so that the check on every statement list and every
// nested expression is one comparison.
extern thread_local constinit uintptr_t t_stack_limit;
uintptr_t measure_stack_limit();
[[noreturn]] void stack_exhausted();
}  // namespace detail

// True when the calling thread has less stack left than one more level of
// interpretation may need.
inline bool stack_nearly_full() {
  uintptr_t limit = detail::t_stack_limit;
  if (limit == 0) [[unlikely]]
    limit = detail::measure_stack_limit();
  return reinterpret_cast<uintptr_t>(__builtin_frame_address(0)) < limit;
}

// Throws RuntimeFailure when the stack is nearly used up.
inline void check_stack() {
  if (stack_nearly_full()) [[unlikely]]
    detail::stack_exhausted();
}

}  // namespace kiv
