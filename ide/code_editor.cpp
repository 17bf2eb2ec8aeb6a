/*
 * Shows a program's text between a line-number gutter and a separate vertical scrollbar. The text
 * view's own hidden scrollbar holds the real position: its changes are copied to the gutter and
 * the visible scrollbar, and moving the visible one goes back through it. A key release in the
 * text view reaches CodeEditor as a signal and makes it count the document's lines afresh and
 * rewrite the gutter.
 */
#include "ide/code_editor.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>

#include "ide/program_document.h"
#include "ide/theme.h"

namespace kiv::ide {

namespace {

constexpr double TAB_STOP_CM = 4.0;
constexpr int GUTTER_CHARS = 4;

void set_colors(QPlainTextEdit* view, const QColor& bg, const QColor& fg) {
  QPalette p = view->palette();
  p.setColor(QPalette::Base, bg);
  p.setColor(QPalette::Text, fg);
  view->setPalette(p);
}

QPlainTextEdit* gutter(QWidget* parent) {
  auto* g = new QPlainTextEdit(parent);
  g->setFont(ui_font(11));
  g->setFrameShape(QFrame::NoFrame);
  g->setReadOnly(true);
  g->setFocusPolicy(Qt::ClickFocus);
  g->setLineWrapMode(QPlainTextEdit::NoWrap);
  g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  g->setUndoRedoEnabled(false);
  set_colors(g, color::bar, QColor(0x55, 0x55, 0x55));
  const int margin = static_cast<int>(g->document()->documentMargin());
  // Measured in the gutter's own font, so the font must be set before this. The document margin
  // counts twice, once for each side.
  g->setFixedWidth(GUTTER_CHARS * g->fontMetrics().horizontalAdvance(QLatin1Char('0')) + 2 * margin);
  return g;
}

}  // namespace

EditorView::EditorView(QWidget* parent) : QPlainTextEdit(parent) {
  setFrameShape(QFrame::NoFrame);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  set_colors(this, color::window, color::text);
}

// The font and the tab stops are the document's own settings, so they are
// applied to the document the view shows.
void EditorView::show_document(QTextDocument* doc) {
  // QPlainTextEdit needs a document laid out by QPlainTextDocumentLayout, so the caller must pass
  // one. The view does not become its owner.
  setDocument(doc);
  const QFont font = ui_font(11);
  setFont(font);
  doc->setDefaultFont(font);
  // Centimetres to pixels: at 96 dots per inch, 96 * 4.0 / 2.54 is about 151 pixels.
  setTabStopDistance(logicalDpiX() * TAB_STOP_CM / 2.54);
}

void EditorView::keyPressEvent(QKeyEvent* e) {
  const bool is_return = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  if (!is_return) {
    QPlainTextEdit::keyPressEvent(e);
    return;
  }
  // The run takes the text as it was before this key's own line break.
  if (e->modifiers() & Qt::ControlModifier) emit runRequested();
  textCursor().insertText(QStringLiteral("\n"));
  // The base class, which scrolls to the cursor after a key, is bypassed for Return, so it is done
  // here.
  ensureCursorVisible();
}

void EditorView::keyReleaseEvent(QKeyEvent* e) {
  QPlainTextEdit::keyReleaseEvent(e);
  // The event lives only as long as this call, so receivers must use it directly and not through a
  // queued connection.
  emit keyReleased(e);
}

CodeEditor::CodeEditor(ProgramDocument* doc, QWidget* parent) : QWidget(parent), doc_(doc) {
  line_numbers_ = gutter(this);
  editor_ = new EditorView(this);
  editor_->show_document(doc->text_document());
  scrollbar_ = new QScrollBar(Qt::Vertical, this);

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  row->addWidget(line_numbers_);
  row->addWidget(editor_, 1);
  row->addWidget(scrollbar_);

  connect(editor_, &EditorView::runRequested, this, &CodeEditor::runRequested);
  connect(editor_, &EditorView::keyReleased, this, &CodeEditor::on_key);
  QScrollBar* own = editor_->verticalScrollBar();
  connect(own, &QScrollBar::rangeChanged, this, &CodeEditor::follow_editor_view);
  connect(own, &QScrollBar::valueChanged, this, &CodeEditor::follow_editor_view);
  // This closes a circle with follow_editor_view. It comes to rest because a scrollbar emits
  // valueChanged only when its value really changes.
  connect(scrollbar_, &QScrollBar::valueChanged, own, &QScrollBar::setValue);
}

void CodeEditor::on_key(QKeyEvent*) { update_line_numbers(); }

void CodeEditor::update_line_numbers() {
  const int lines = static_cast<int>(doc_->text().count(QLatin1Char('\n'))) + 1;
  QString numbers;
  for (int i = 1; i <= lines; ++i) numbers += QString::number(i) + QLatin1Char('\n');
  line_numbers_->setPlainText(numbers);
  // Replacing the gutter's text loses its scroll position, so it is taken from the text view
  // again.
  follow_editor_view();
  emit lineCountChanged(lines);
}

// Colouring comes with the highlighter; until then the text stays plain.
void CodeEditor::highlight_code() {}

void CodeEditor::follow_editor_view() {
  QScrollBar* own = editor_->verticalScrollBar();
  // The range goes first because a scrollbar clamps a new value to the range it has at that
  // moment.
  scrollbar_->setRange(own->minimum(), own->maximum());
  scrollbar_->setPageStep(own->pageStep());
  scrollbar_->setValue(own->value());
  line_numbers_->verticalScrollBar()->setValue(own->value());
}

}  // namespace kiv::ide
