// The gutter left of the editor: the numbers 1 to N, each beside its line.
//
// It draws each number at the height the editor draws that line, rather than
// holding a text of its own: a line with Chinese characters is taller than a
// line of digits (the CJK fallback font is), so two text views scrolled in
// step would drift apart. N is what update_line_numbers last counted, so
// lines pasted by mouse get their numbers at the next key release.
#pragma once

#include <QWidget>

namespace kiv::ide {

class EditorView;

class LineNumberGutter : public QWidget {
  Q_OBJECT
 public:
  static constexpr int CHARS = 4;

  explicit LineNumberGutter(EditorView* editor, QWidget* parent = nullptr);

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
  };
  QList<DrawnNumber> drawn_numbers() const;

 signals:
  void wheelTurned(QWheelEvent* e);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;

 private:
  EditorView* editor_;
  int lines_ = 0;
};

}  // namespace kiv::ide
