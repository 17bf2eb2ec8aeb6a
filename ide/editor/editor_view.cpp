#include "ide/editor/editor_view.h"

#include <QKeyEvent>
#include <QMimeData>

#include "ide/editor/auto_indent.h"
#include "ui/theme.h"

namespace kiv::ide {

namespace {

constexpr double TAB_STOP_CM = 4.0;
constexpr int START_POINTS = 11;

}  // namespace

EditorView::EditorView(QWidget* parent) : QPlainTextEdit(parent) {
  setFrameShape(QFrame::NoFrame);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  QPalette p = palette();
  p.setColor(QPalette::Base, ui::color::window);
  p.setColor(QPalette::Text, ui::color::text);
  setPalette(p);
}

// The font and the tab stops are the document's own settings, so they are
// applied to the document the view shows.
void EditorView::show_document(QTextDocument* doc) {
  setDocument(doc);
  set_font_points(START_POINTS);
}

void EditorView::set_font_points(int points) {
  const QFont font = ui::code_font(points);
  setFont(font);
  document()->setDefaultFont(font);
  setTabStopDistance(logicalDpiX() * TAB_STOP_CM / 2.54);
}

void EditorView::set_marks(MarkLayer layer, const QList<QTextEdit::ExtraSelection>& marks) {
  marks_[layer] = marks;
  QList<QTextEdit::ExtraSelection> all;
  for (const auto& layer_marks : std::as_const(marks_)) all += layer_marks;
  setExtraSelections(all);
}

void EditorView::keyPressEvent(QKeyEvent* e) {
  const bool is_return = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  if (!is_return) {
    QPlainTextEdit::keyPressEvent(e);
    return;
  }
  // Ctrl+Return runs (the run command's key in the editor, commands.h),
  // taking the text as it stands: a Return with Ctrl never types a line
  // break, which would change the program the learner sees.
  if (e->modifiers() & Qt::ControlModifier) return;
  if (isReadOnly()) return;
  insert_indented_line_break(*this);
}

void EditorView::keyReleaseEvent(QKeyEvent* e) {
  QPlainTextEdit::keyReleaseEvent(e);
  emit keyReleased(e);
}

bool EditorView::canInsertFromMimeData(const QMimeData* source) const {
  return source && source->hasText() && !source->text().isEmpty();
}

void EditorView::insertFromMimeData(const QMimeData* source) {
  if (!canInsertFromMimeData(source)) return;
  QString text = source->text();
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  textCursor().insertText(text);
  ensureCursorVisible();
}

}  // namespace kiv::ide
