// Indenting and unindenting whole lines from the keyboard: Tab on a
// selection of several lines indents each of them by one level, Shift+Tab
// takes up to one level of leading blanks off the cursor's line or off each
// selected line. Each command is one undoable edit, and the lines stay
// selected so the command can be repeated.
#pragma once

class QPlainTextEdit;

namespace kiv::ide {

// Puts one level of blanks in front of every selected line (empty lines
// stay empty).
void indent_lines(QPlainTextEdit& editor);
// Removes up to one level of leading blanks from every selected line.
void unindent_lines(QPlainTextEdit& editor);

}  // namespace kiv::ide
