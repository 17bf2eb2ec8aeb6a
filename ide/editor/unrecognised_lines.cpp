/*
 * Picks the lines with unrecognised faults out of diagnostics, given or freshly made; several on
 * one line count once, and those without a line are skipped.
 */
#include "ide/editor/unrecognised_lines.h"

#include "ide/editor/program_check.h"

namespace kiv::ide {

std::set<int> unrecognised_lines(const std::vector<Diagnostic>& diagnostics) {
  std::set<int> lines;
  for (const Diagnostic& d : diagnostics)
    if (d.line > 0 && d.fault.kind == FaultKind::Unrecognised) lines.insert(d.line);
  return lines;
}

std::set<int> unrecognised_lines(const QString& text) { return unrecognised_lines(check_program(text)); }

}  // namespace kiv::ide
