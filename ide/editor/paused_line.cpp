#include "ide/editor/paused_line.h"

#include <algorithm>

#include <QScrollBar>
#include <QTextBlock>

#include "ide/editor/editor_view.h"

namespace kiv::ide {

bool is_paused_line(const QTextEdit::ExtraSelection& s) { return s.format.hasProperty(PausedLine::PAUSED_PROPERTY); }

PausedLine::PausedLine(EditorView* editor, QObject* parent) : QObject(parent), editor_(editor) {}

int PausedLine::line() const {
  for (const QTextEdit::ExtraSelection& s : editor_->extraSelections())
    if (is_paused_line(s)) return s.cursor.blockNumber() + 1;
  return 0;
}

// A layer of its own, drawn first: the underlines of the same line stay
// visible over it, and their refresh (after every typing pause, F10 typed
// in the editor included) keeps it.
void PausedLine::show_line(int line) {
  QList<QTextEdit::ExtraSelection> paused;
  const QTextBlock block = editor_->document()->findBlockByNumber(line - 1);
  if (line > 0 && block.isValid()) {
    QTextCharFormat format;
    format.setBackground(BACKGROUND);
    format.setProperty(QTextFormat::FullWidthSelection, true);
    format.setProperty(PAUSED_PROPERTY, true);
    paused.append({QTextCursor(block), format});
  }
  editor_->set_marks(EditorView::MarkLayer::PausedLine, paused);
  if (line > 0 && block.isValid()) scroll_to(line);
}

// Only the view moves: the learner's cursor stays where it was.
void PausedLine::scroll_to(int line) {
  const QTextBlock block = editor_->document()->findBlockByNumber(line - 1);
  const QRectF r = editor_->block_rect(block);
  if (r.top() >= 0 && r.bottom() <= editor_->viewport()->height()) return;
  QScrollBar* bar = editor_->verticalScrollBar();
  // The scroll bar counts lines, not pixels. A third of a page stays above the line: with a page
  // of 30, line number 100 scrolls to 90, and 5 stops at 0.
  bar->setValue(std::max(0, block.firstLineNumber() - bar->pageStep() / 3));
}

}  // namespace kiv::ide
