// Ctrl+/ turns lines into comments and back. A line becomes a comment by
// wrapping what follows its indentation in carets, `^print(1)^`. The
// parser pairs every caret with the next one, so a line that already holds
// a caret cannot be wrapped safely (its own carets would end the comment
// early and leave code behind); such a line is commented with "← " instead,
// which ends a line wherever it stands.
#pragma once

#include <QString>

class QPlainTextEdit;

namespace kiv::ide {

// Whether the whole line is a comment written by comment_line.
bool is_commented(const QString& line);
QString comment_line(const QString& line);
QString uncomment_line(const QString& line);

// If every non-blank selected line (or the cursor's line) is a comment,
// uncomments them all; otherwise comments those that are not. One undoable
// edit; blank lines stay as they are.
void toggle_comments(QPlainTextEdit& editor);

}  // namespace kiv::ide
