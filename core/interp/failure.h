// Failures that are not learner messages.
//
// The language core reports program faults as messages (values). A few
// faults cannot be told that way: a comparison that cannot be made, nesting
// deeper than the thread's stack allows, a broken host callback. They travel
// as RuntimeFailure and become the runtime-failure diagnostic at the entry
// points, which name no line. Deep recursion is caught before the stack runs
// out: every recursive step of the interpreter asks stack_nearly_full().
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace kiv {

struct RuntimeFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Nothing on success, or the learner-facing message that stops the run.
using Message = std::optional<std::string>;

// Returns the message of a step that failed.
#define KIV_TRY(expr)                  \
  do {                                 \
    if (::kiv::Message m_ = (expr))    \
      return m_;                       \
  } while (0)

// True when the calling thread has less stack left than one more level of
// interpretation may need.
bool stack_nearly_full();

// Throws RuntimeFailure when the stack is nearly used up.
void check_stack();

}  // namespace kiv
