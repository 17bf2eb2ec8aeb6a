// Assignments of a number. One arithmetic step, NAME = A op B, is made for
// the shapes of A and B: the operands are read and the result is stored in
// the variable's slot in one function, without a frame; so is a number
// written as it is, and a text written as it is over a text. Any other arithmetic that draws no random number is
// evaluated and stored in one step too. Anything that is not plain numbers in a plain environment goes to the
// general assignment, which gives the same result and words every failure.
#pragma once

#include "core/interp/code.h"
#include "core/interp/plan.h"

namespace kiv {

// The step for the expression: the instance for its operator and operand
// shapes, the one for other arithmetic, or null.
AssignFast fast_assignment(const Compiled& value);

}  // namespace kiv
