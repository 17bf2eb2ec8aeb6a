// The program text view. Return always inserts a plain line break (never
// the toolkit's line separator) and indents the new line (auto_indent.h);
// a Return with Ctrl types nothing (Ctrl+Return runs, commands.h). A paste
// or drop takes only plain text, and nothing at all from an empty
// clipboard: the toolkit's own insertion (Qt 6.4) crashes on data that
// offers no format.
#pragma once

#include <QMap>
#include <QPlainTextEdit>
#include <QTextBlock>

namespace kiv::ide {

class EditorView : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit EditorView(QWidget* parent = nullptr);

  void show_document(QTextDocument* doc);
  // The text's font size (the zoom).
  void set_font_points(int points);

  // Formats laid over ranges of the text (the paused line of a debug run,
  // search matches, diagnostic underlines). Each feature owns one layer and
  // replaces only its own marks; earlier layers are drawn first.
  enum class MarkLayer { PausedLine, Diagnostics, Search };
  void set_marks(MarkLayer layer, const QList<QTextEdit::ExtraSelection>& marks);

  // Where the lines are drawn, for the gutter that numbers them.
  QTextBlock first_visible_block() const { return firstVisibleBlock(); }
  QRectF block_rect(const QTextBlock& block) const { return blockBoundingGeometry(block).translated(contentOffset()); }

 signals:
  void keyReleased(QKeyEvent* e);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  QMap<MarkLayer, QList<QTextEdit::ExtraSelection>> marks_;
};

}  // namespace kiv::ide
