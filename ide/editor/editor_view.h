// The program text view. Return always inserts a plain line break (never
// the toolkit's line separator); Ctrl+Return asks for a run and types
// nothing.
#pragma once

#include <QPlainTextEdit>
#include <QTextBlock>

namespace kiv::ide {

class EditorView : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit EditorView(QWidget* parent = nullptr);

  void show_document(QTextDocument* doc);

  // Where the lines are drawn, for the gutter that numbers them.
  QTextBlock first_visible_block() const { return firstVisibleBlock(); }
  QRectF block_rect(const QTextBlock& block) const {
    return blockBoundingGeometry(block).translated(contentOffset());
  }

 signals:
  void runRequested();
  void keyReleased(QKeyEvent* e);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
};

}  // namespace kiv::ide
