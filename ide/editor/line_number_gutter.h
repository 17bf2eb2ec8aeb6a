// The gutter left of the editor: the numbers 1 to N, each beside its line,
// and a marker left of the number on every line the editor marks (an
// orange warning sign for a diagnostic, a 💡 for a line with a hint);
// resting the pointer on a line shows its messages and hint. A breakpoint is
// a red dot in the same column; a click anywhere on a line's part of the
// gutter asks to set or remove it.
//
// It draws each number at the height the editor draws that line, rather than
// holding a text of its own: a line with Chinese characters is taller than a
// line of digits (the CJK fallback font is), so two text views scrolled in
// step would drift apart. N is what update_line_numbers last counted, after
// every change of the text.
#pragma once

#include <QWidget>

namespace kiv::ide {

class EditorView;
class LineMarks;

class LineNumberGutter : public QWidget {
  Q_OBJECT
 public:
  static constexpr int CHARS = 4;
  // The column of the markers, left of the numbers.
  static constexpr int MARKER_WIDTH = 12;

  explicit LineNumberGutter(EditorView* editor, QWidget* parent = nullptr);

  // The marks to show (not owned; null shows none).
  void set_marks(const LineMarks* marks);

  int line_count() const { return lines_; }
  // Numbers in the editor's font size, the gutter wide enough for CHARS digits.
  void set_font_points(int points);
  // Numbers the lines 1 to `lines`.
  void set_line_count(int lines);
  // The numbers drawn, top to bottom, each on its line's baseline: the y
  // (in the gutter, which starts level with the editor) at which the editor
  // draws that line's text.
  struct DrawnNumber {
    int number;
    qreal baseline;
    bool marked = false;      // a marker is drawn beside it
    bool breakpoint = false;  // so is a breakpoint's dot
    bool hinted = false;      // a hint's 💡 (in place of a problem's sign)
    bool warned = false;      // a warning's hollow sign, on a line without a problem
  };
  QList<DrawnNumber> drawn_numbers() const;
  // The line (1-based) drawn at height y of the gutter, or 0.
  int line_at(int y) const;

 signals:
  void wheelTurned(QWheelEvent* e);
  // The line (1-based) whose part of the gutter was clicked.
  void lineClicked(int line);

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  EditorView* editor_;
  const LineMarks* marks_ = nullptr;
  int lines_ = 0;
};

}  // namespace kiv::ide
