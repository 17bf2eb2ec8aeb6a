// The wavy underline, in the colour of kw_err, under the text of every line
// the editor marks (its indentation and trailing blanks stay plain).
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

  DiagnosticUnderlines(EditorView* editor, const LineMarks* marks, QObject* parent = nullptr);

  // The underlined lines (1-based), ascending, as the editor has them now.
  QList<int> underlined_lines() const;

 public slots:
  void refresh();

 private:
  EditorView* editor_;
  const LineMarks* marks_;
};

// Whether an extra selection is one of these underlines.
bool is_diagnostic_underline(const QTextEdit::ExtraSelection& s);

}  // namespace kiv::ide
