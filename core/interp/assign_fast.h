// Assignments of one arithmetic step, NAME = A op B, made for the shapes of
// A and B: the operands are read and the result is stored in the variable's
// slot in one function, without a frame. Anything that is not plain numbers
// in a plain environment goes to the general assignment, which gives the
// same result and words every failure.
#pragma once

#include "core/interp/code.h"
#include "core/interp/plan.h"

namespace kiv {

// The instance for the expression's operator and operand shapes, or null
// when the expression is not one such step.
AssignFast fast_assignment(const Compiled& value);

}  // namespace kiv
