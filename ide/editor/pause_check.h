// What the editor finds when it checks the whole text once typing pauses:
// the parser's diagnostics and the warnings of its expressions, the colours of every line, the language's hints
// and the editor's own indentation hints. Made from the text alone, on any
// thread; the editor lays the result over the text it was made from
// (CodeEditor), and drops it when the text has changed since.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include <QString>

#include "core/hints/expression_checks.h"
#include "core/model/errors.h"
#include "ide/editor/highlighter.h"

namespace kiv::ide {

struct PauseCheck {
  std::vector<Diagnostic> diagnostics;
  std::vector<ExpressionWarning> warnings;
  // None for a text of only white space: nothing to colour or hint yet.
  std::optional<HighlightPlan> colours;
  std::vector<Hint> hints;
  std::map<int, QString> indentation;
};

PauseCheck check_for_editor(const QString& text);

}  // namespace kiv::ide
