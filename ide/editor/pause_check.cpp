/*
 * Gathers all the results of one check of a text, the errors first because later steps build on
 * them.
 */
#include "ide/editor/pause_check.h"

#include "core/hints/hints.h"
#include "ide/editor/indent_hints.h"
#include "ide/editor/program_check.h"

namespace kiv::ide {

PauseCheck check_for_editor(const QString& text) {
  PauseCheck c;
  if (is_blank(text)) return c;
  ProgramCheck found = check_program_fully(text);
  c.diagnostics = std::move(found.errors);
  c.warnings = std::move(found.warnings);
  // Reads c.diagnostics, as find_hints() does, so the errors must be moved in before.
  c.colours = plan_highlight(text, c.diagnostics);
  c.hints = find_hints(text.toStdString(), c.diagnostics);
  c.indentation = indentation_hints(text);
  return c;
}

}  // namespace kiv::ide
