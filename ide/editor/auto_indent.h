// The indentation Return gives the new line. A child who has to count
// blanks gets a block's body wrong more often than anything else, so the
// new line keeps the indentation of the line it was broken from, and one
// level more after a line that opens a block.
#pragma once

#include <QString>

class QPlainTextEdit;

namespace kiv::ide {

// One level of indentation: the parser's own unit.
inline constexpr int INDENT_WIDTH = 4;
inline const QString INDENT_UNIT = QStringLiteral("    ");

// Whether the lines indented under `line` belong to it: a line ending with
// ":" (if, for, else), a /bot/, /p/ or 按钮 declaration, or an /e/ touch
// line or /def/ line whose statements do not follow a "#" on the same line.
// Comments do not count.
bool opens_block(const QString& line);

// The leading white space of the line after `line` (the text before the
// cursor on the line Return breaks).
QString next_line_indent(const QString& line);

// Replaces the selection (if any) with a line break followed by the
// indentation the new line gets, as one undoable edit.
void insert_indented_line_break(QPlainTextEdit& editor);

}  // namespace kiv::ide
