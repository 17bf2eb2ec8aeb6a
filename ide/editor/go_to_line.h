// Ctrl+G: moving to a line by its number.
#pragma once

class QPlainTextEdit;
class QWidget;

namespace kiv::ide {

// Puts the cursor at the start of line `line` (1-based, clamped to the
// text's lines) and scrolls it into the middle of the view.
void go_to_line(QPlainTextEdit& editor, int line);

// Asks for a line number in a dialog over `owner`, then goes there.
void ask_go_to_line(QPlainTextEdit& editor, QWidget* owner);

}  // namespace kiv::ide
