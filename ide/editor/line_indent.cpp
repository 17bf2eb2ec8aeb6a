/*
 * Each command hands edit_selected_lines a small edit, which runs with a cursor at the start of
 * every selected line.
 */
#include "ide/editor/line_indent.h"

#include <QPlainTextEdit>

#include "ide/editor/auto_indent.h"
#include "ide/editor/selected_lines.h"

namespace kiv::ide {

void indent_lines(QPlainTextEdit& editor) {
  edit_selected_lines(editor, [](QTextCursor& at) {
    if (!at.block().text().isEmpty()) at.insertText(INDENT_UNIT);
  });
}

void unindent_lines(QPlainTextEdit& editor) {
  edit_selected_lines(editor, [](QTextCursor& at) {
    const QString text = at.block().text();
    // A tab or the line's end stops the count; with no blanks, nothing is selected or removed.
    int blanks = 0;
    while (blanks < INDENT_WIDTH && blanks < text.size() && text.at(blanks) == QLatin1Char(' ')) ++blanks;
    at.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, blanks);
    at.removeSelectedText();
  });
}

}  // namespace kiv::ide
