/*
 * Moves the cursor to a line by number, given directly or asked for in a dialog limited to the
 * text's lines.
 */
#include "ide/editor/go_to_line.h"

#include <algorithm>

#include <QInputDialog>
#include <QPlainTextEdit>
#include <QTextBlock>

namespace kiv::ide {

void go_to_line(QPlainTextEdit& editor, int line) {
  QTextDocument* doc = editor.document();
  // In a ten-line text 0 gives block 0 and 99 gives block 9.
  const int block = std::clamp(line, 1, doc->blockCount()) - 1;
  editor.setTextCursor(QTextCursor(doc->findBlockByNumber(block)));
  editor.centerCursor();
  editor.setFocus();
}

void ask_go_to_line(QPlainTextEdit& editor, QWidget* owner) {
  const int lines = editor.document()->blockCount();
  const int here = editor.textCursor().blockNumber() + 1;
  bool ok = false;
  const int line = QInputDialog::getInt(owner, QStringLiteral("跳转到行"), QStringLiteral("行号 (1 - %1):").arg(lines),
                                        here, 1, lines, 1, &ok);
  // A cancelled dialog also returns a number, so ok decides.
  if (ok) go_to_line(editor, line);
}

}  // namespace kiv::ide
