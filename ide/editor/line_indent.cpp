/*
 * Edits the blanks at the front of lines: two commands pass a per-line edit to
 * edit_selected_lines, while the third works on the cursor's line alone and reports whether it
 * took the key.
 */
#include "ide/editor/line_indent.h"

#include <QPlainTextEdit>
#include <QTextBlock>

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
    int blanks = 0;
    while (blanks < INDENT_WIDTH && blanks < text.size() && text.at(blanks) == QLatin1Char(' ')) ++blanks;
    // The count can be 0 to INDENT_WIDTH, stopping early at a tab or text; at 0 nothing is
    // selected, so nothing is removed.
    at.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, blanks);
    at.removeSelectedText();
  });
}

}  // namespace kiv::ide

namespace kiv::ide {

bool backspace_in_indentation(QPlainTextEdit& editor) {
  QTextCursor cur = editor.textCursor();
  const int column = cur.positionInBlock();
  if (editor.isReadOnly() || cur.hasSelection() || column == 0) return false;
  const QString before = cur.block().text().left(column);
  if (before.count(QLatin1Char(' ')) != column) return false;
  // On a level the remainder is 0, so a whole level goes: with a width of 4, column 8 loses 4
  // blanks, column 6 loses 2.
  const int back = column % INDENT_WIDTH == 0 ? INDENT_WIDTH : column % INDENT_WIDTH;
  cur.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, back);
  cur.removeSelectedText();
  editor.setTextCursor(cur);
  return true;
}

}  // namespace kiv::ide
