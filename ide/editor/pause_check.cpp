#include "ide/editor/pause_check.h"

#include "core/hints/hints.h"
#include "ide/editor/indent_hints.h"
#include "ide/editor/program_check.h"

namespace kiv::ide {

PauseCheck check_for_editor(const QString& text) {
  PauseCheck c;
  if (is_blank(text)) return c;
  c.diagnostics = check_program(text);
  c.colours = plan_highlight(text, c.diagnostics);
  c.hints = find_hints(text.toStdString(), c.diagnostics);
  c.indentation = indentation_hints(text);
  return c;
}

}  // namespace kiv::ide
