// The wavy underline, in the colour of kw_err, under the text of every line
// the editor marks (its indentation and trailing blanks stay plain); and a
// wavy underline in the warning colour under just the stretch each warning
// is about, on a line without an error.
//
// The underlines are the editor's diagnostics layer of marks, kept apart
// from the highlighter's colours, which live in the lines' layouts; a
// property of their format tells them apart from the other layers' marks.
#pragma once

#include <QList>
#include <QObject>
#include <QTextEdit>

namespace kiv::ide {

class EditorView;
class LineMarks;

class DiagnosticUnderlines : public QObject {
  Q_OBJECT
 public:
  static constexpr int UNDERLINE_PROPERTY = QTextFormat::UserProperty + 3;
  static constexpr int WARNING_PROPERTY = QTextFormat::UserProperty + 4;

  // A warning's underline: its line (1-based) and the stretch of the line's
  // text it covers, [begin, end) as the line's string counts.
  struct Stretch {
    int line = 0, begin = 0, end = 0;
    bool operator==(const Stretch&) const = default;
  };

  DiagnosticUnderlines(EditorView* editor, const LineMarks* marks, QObject* parent = nullptr);

  // The underlined lines (1-based), ascending, as the editor has them now.
  QList<int> underlined_lines() const;
  // The warnings' underlines as the editor has them now, in text order.
  QList<Stretch> warning_underlines() const;

 public slots:
  void refresh();

 private:
  EditorView* editor_;
  const LineMarks* marks_;
};

// Whether an extra selection is one of these underlines (an error's or a
// warning's).
bool is_diagnostic_underline(const QTextEdit::ExtraSelection& s);
bool is_warning_underline(const QTextEdit::ExtraSelection& s);

}  // namespace kiv::ide
