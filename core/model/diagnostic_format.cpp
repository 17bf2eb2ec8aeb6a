/*
 * Puts the source line before the message; a line of 0 or less, such as the default -1, leaves the
 * message bare.
 */
#include "core/model/diagnostic_format.h"

namespace kiv {

std::string format_diagnostic(const Diagnostic& d) {
  if (d.line <= 0) return d.message;
  return "[第 " + std::to_string(d.line) + " 行] " + d.message;
}

}  // namespace kiv
