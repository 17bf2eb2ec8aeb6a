// Helpers for the code-editor tests: reading back the colours the
// highlighter laid over each line, and a shown editor to type into.
#pragma once

#include <QStringList>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QWidget>

#include "ide/editor/code_editor.h"
#include "ide/editor/editor_styles.h"
#include "ide/files/program_document.h"

namespace kiv::test {

// The coloured runs of one line, as "style@start+length" in line order.
inline QString style_runs(const QTextBlock& block) {
  QStringList runs;
  for (const QTextLayout::FormatRange& r : block.layout()->formats())
    runs << QStringLiteral("%1@%2+%3")
                .arg(r.format.property(ide::EDITOR_STYLE_PROPERTY).toString())
                .arg(r.start)
                .arg(r.length);
  return runs.join(QLatin1Char(' '));
}

inline QString style_runs(const ide::ProgramDocument& doc, int line) {
  return style_runs(doc.text_document()->findBlockByNumber(line - 1));
}

// The style name painted on one character ("" when plain); the colour it
// shows is checked against the style's own.
inline QString style_at(const ide::ProgramDocument& doc, int line, int column) {
  const QTextBlock block = doc.text_document()->findBlockByNumber(line - 1);
  QString found;
  for (const QTextLayout::FormatRange& r : block.layout()->formats())
    if (column >= r.start && column < r.start + r.length)
      found = r.format.property(ide::EDITOR_STYLE_PROPERTY).toString();
  return found;
}

// A code editor in a shown, active window, as the user meets it.
struct ShownEditor {
  ide::ProgramDocument doc;  // outlives the window that shows it
  QWidget window;
  ide::CodeEditor* code;

  explicit ShownEditor(QSize size = {600, 400}) : code(new ide::CodeEditor(&doc, &window)) {
    window.resize(size);
    code->resize(size);
    window.show();
    QApplication::setActiveWindow(&window);
    editor()->setFocus();
    if (!QTest::qWaitForWindowActive(&window)) qWarning("editor window not active");
  }
  ide::EditorView* editor() const { return code->editor(); }
  // Puts `text` in and the cursor at its end, as after loading a file.
  void load(const QString& text) {
    doc.replace_text(text);
    editor()->moveCursor(QTextCursor::End);
    code->update_line_numbers();
  }
};

}  // namespace kiv::test
