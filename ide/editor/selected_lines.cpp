/*
 * Runs one edit per line inside a single edit block, then rebuilds a selection of several lines
 * from block numbers. Those numbers are taken before the edits, so an edit must not add or remove
 * line breaks.
 */
#include "ide/editor/selected_lines.h"

#include <QPlainTextEdit>

namespace kiv::ide {

void edit_selected_lines(QPlainTextEdit& editor, const std::function<void(QTextCursor&)>& edit) {
  // A read-only editor (a running program holds the keys) keeps its text.
  if (editor.isReadOnly()) return;
  QTextCursor cur = editor.textCursor();
  const LineRange lines = selected_lines(cur);
  QTextDocument* doc = editor.document();
  cur.beginEditBlock();
  for (int n = lines.first; n <= lines.last; ++n) {
    QTextCursor at(doc->findBlockByNumber(n));
    edit(at);
  }
  cur.endEditBlock();
  if (!lines.several()) {
    editor.setTextCursor(cur);
    return;
  }
  QTextCursor sel(doc->findBlockByNumber(lines.first));
  const QTextBlock last = doc->findBlockByNumber(lines.last);
  // length() counts the line break; less one, the selection ends after the last character.
  sel.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
  editor.setTextCursor(sel);
}

}  // namespace kiv::ide
