// Indenting and unindenting whole lines from the keyboard: Tab on a
// selection of several lines indents each of them by one level, Shift+Tab
// takes up to one level of leading blanks off the cursor's line or off each
// selected line. Each command is one undoable edit, and the lines stay
// selected so the command can be repeated. Backspace in a line's leading
// blanks takes them back to the previous level, as Tab put them in.
#pragma once

class QPlainTextEdit;

namespace kiv::ide {

// Puts one level of blanks in front of every selected line (empty lines
// stay empty).
void indent_lines(QPlainTextEdit& editor);
// Removes up to one level of leading blanks from every selected line.
void unindent_lines(QPlainTextEdit& editor);
// With the cursor in a line's leading blanks and nothing selected, removes
// the blanks before it back to the previous multiple of INDENT_WIDTH and
// returns true; otherwise does nothing and returns false (an ordinary
// Backspace).
bool backspace_in_indentation(QPlainTextEdit& editor);

}  // namespace kiv::ide
