// The lines a line command (indent, unindent, comment) acts on: every line
// the selection touches, or the cursor's line. A selection that ends at the
// very start of a line does not take that line: selecting whole lines by
// dragging down to the next line's start is the common gesture.
#pragma once

#include <functional>

#include <QTextBlock>
#include <QTextCursor>

class QPlainTextEdit;

namespace kiv::ide {

struct LineRange {
  int first = 0;  // block numbers, both included
  int last = 0;
  bool several() const { return last > first; }
};

inline LineRange selected_lines(const QTextCursor& cur) {
  QTextCursor start(cur);
  start.setPosition(cur.selectionStart());
  QTextCursor end(cur);
  end.setPosition(cur.selectionEnd());
  LineRange r{start.blockNumber(), end.blockNumber()};
  if (r.last > r.first && end.positionInBlock() == 0) --r.last;
  return r;
}

// Calls `edit` with a cursor at the start of each selected line, as one
// undoable edit. Afterwards several lines stay selected whole, so the
// command can be repeated; a single line keeps the cursor where it was.
void edit_selected_lines(QPlainTextEdit& editor, const std::function<void(QTextCursor& line_start)>& edit);

}  // namespace kiv::ide
