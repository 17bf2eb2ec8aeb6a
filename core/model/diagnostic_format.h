// How a diagnostic is written for the learner, in the output panel and on
// the console alike.
#pragma once

#include <string>

#include "core/model/errors.h"

namespace kiv {

// "[第 {line} 行] {message}", or the bare message when no line applies.
std::string format_diagnostic(const Diagnostic& d);

}  // namespace kiv
