// Diagnostics as the tables of parse cases state them: line, message and
// body line. What each diagnostic is about (its fault) is checked by the
// table of faults_test.cpp.
#pragma once

#include <ostream>
#include <vector>

#include "core/model/errors.h"

namespace kiv {

inline std::vector<Diagnostic> as_written(std::vector<Diagnostic> diagnostics) {
  for (Diagnostic& d : diagnostics) d.fault = {};
  return diagnostics;
}

inline Diagnostic as_written(Diagnostic d) {
  d.fault = {};
  return d;
}

// gtest's output for a fault or diagnostic that differs.
inline void PrintTo(const Fault& f, std::ostream* out) {
  *out << "{kind " << static_cast<int>(f.kind) << ", \"" << f.subject << "\"}";
}

inline void PrintTo(const Diagnostic& d, std::ostream* out) {
  *out << "{" << d.line << ", \"" << d.message << "\"";
  if (d.body_line) *out << ", body line " << *d.body_line;
  if (d.fault.kind != FaultKind::Other)
    *out << ", fault " << static_cast<int>(d.fault.kind) << " \"" << d.fault.subject << "\"";
  *out << "}";
}

}  // namespace kiv
