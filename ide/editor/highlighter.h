// Recolours a whole program text: the rules of highlight_rules.h on every
// line, red for the lines the parser cannot recognise.
//
// Colours are laid over the text as display formats of each line's layout,
// not written into the document: they never enter the undo history and never
// mark the text as changed. They stay on their line until the next pass.
// Making a plan needs only the text, on any thread; laying it over the
// document is for the interface thread.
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

// Lays a plan made from `doc`'s plain text over its lines. Only the lines
// whose runs changed since the last pass are laid out again: each line
// keeps a digest of the runs it was given (as its block's user state).
void apply_highlight(QTextDocument* doc, const HighlightPlan& plan);

// Applies a pass to `doc`, whose plain text is `text`; returns false when
// the text was blank and nothing changed.
bool highlight_document(QTextDocument* doc, const QString& text);
bool highlight_document(QTextDocument* doc, const QString& text, const std::vector<Diagnostic>& diagnostics);

}  // namespace kiv::ide
