// The line a debug run is paused before: its whole width on a blue
// background ("#264f78"), scrolled into view when it is out of sight.
//
// Drawn as an extra selection of the editor, told apart from the others
// (the diagnostic underlines) by a property of its format, which are left
// in place.
#pragma once

#include <QObject>
#include <QTextEdit>

namespace kiv::ide {

class EditorView;

class PausedLine : public QObject {
  Q_OBJECT
 public:
  static constexpr int PAUSED_PROPERTY = QTextFormat::UserProperty + 4;
  static inline const QColor BACKGROUND{0x26, 0x4f, 0x78};

  explicit PausedLine(EditorView* editor, QObject* parent = nullptr);

  // The highlighted line (1-based), or 0.
  int line() const;

 public slots:
  // Highlights `line` (1-based); 0 or a line beyond the text clears it.
  void show_line(int line);
  void clear() { show_line(0); }

 private:
  void scroll_to(int line);

  EditorView* editor_;
};

bool is_paused_line(const QTextEdit::ExtraSelection& s);

}  // namespace kiv::ide
