// Recolours a whole program text: the rules of highlight_rules.h on every
// line, red for the lines the parser cannot recognise.
//
// Colours are laid over the text as display formats of each line's layout,
// not written into the document: they never enter the undo history and never
// mark the text as changed. They stay on their line until the next pass.
#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "core/model/errors.h"
#include "ide/editor/highlight_rules.h"

class QTextDocument;

namespace kiv::ide {

// The coloured runs of every line, without overlaps (where styles meet on a
// character the one of higher precedence has it), or nothing when the text
// is empty or only white space.
using HighlightPlan = std::vector<std::vector<StyleSpan>>;
std::optional<HighlightPlan> plan_highlight(const QString& text);
// The same with the diagnostics of a check of `text` already made.
std::optional<HighlightPlan> plan_highlight(const QString& text, const std::vector<Diagnostic>& diagnostics);

// Applies a pass to `doc`, whose plain text is `text`; returns false when
// the text was blank and nothing changed.
bool highlight_document(QTextDocument* doc, const QString& text);
bool highlight_document(QTextDocument* doc, const QString& text, const std::vector<Diagnostic>& diagnostics);

}  // namespace kiv::ide
