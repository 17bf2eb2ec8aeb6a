// The tooltip of a line: its diagnostics, one per paragraph and Chinese
// first, each followed by its note of where the fault stands, its hint, and
// below them the help on the statement written there, when there is any.
// Messages may hold "<" and "&" (popup tags), so everything is escaped into
// rich text.
#pragma once

#include <QList>
#include <QString>

#include "ide/editor/line_marks.h"

namespace kiv::ide {

struct StatementHelp;

// Empty when there is nothing to say. A `hint` (advice, not an error)
// follows the messages.
QString marks_tooltip(const QList<LineMark>& marks, const StatementHelp* help = nullptr, const QString& hint = {});

}  // namespace kiv::ide
