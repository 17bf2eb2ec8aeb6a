#include "ide/editor/code_editor.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolTip>
#include <QWheelEvent>

#include "core/hints/hints.h"
#include "ide/completion/completion.h"
#include "ide/editor/check_runner.h"
#include "ide/editor/diagnostic_underlines.h"
#include "ide/editor/highlighter.h"
#include "ide/editor/indent_hints.h"
#include "ide/editor/line_indent.h"
#include "ide/editor/line_marks.h"
#include "ide/editor/line_number_gutter.h"
#include "ide/editor/marks_tooltip.h"
#include "ide/editor/next_problem.h"
#include "ide/editor/pause_check.h"
#include "ide/editor/paused_line.h"
#include "ide/editor/selected_lines.h"
#include "ide/files/program_document.h"
#include "ide/help/statement_help.h"

namespace kiv::ide {

namespace {

constexpr int WHEEL_NOTCH = 120;

// Keys whose release schedules a completion check: Latin letters, digits
// and the slash of the main keyboard (keypad keys do not count).
bool starts_completion_check(const QKeyEvent* e) {
  if (e->modifiers() & Qt::KeypadModifier) return false;
  const int k = e->key();
  return (k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9) || k == Qt::Key_Slash;
}

// Keys that the editor itself (not the toolkit's text handling, which
// honours read-only) turns into text.
bool types_into_text(const QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: return !(e->modifiers() & Qt::ControlModifier);
    default: return false;
  }
}

}  // namespace

CodeEditor::CodeEditor(ProgramDocument* doc, QWidget* parent) : QWidget(parent), doc_(doc) {
  editor_ = new EditorView(this);
  editor_->show_document(doc->text_document());
  line_numbers_ = new LineNumberGutter(editor_, this);
  scrollbar_ = new QScrollBar(Qt::Vertical, this);
  completion_ = new Completion(editor_, this);
  marks_ = new LineMarks(doc->text_document(), this);
  underlines_ = new DiagnosticUnderlines(editor_, marks_, this);
  paused_line_ = new PausedLine(editor_, this);
  runner_ = new CheckRunner(this);
  connect(runner_, &CheckRunner::checked, this, &CodeEditor::on_checked);
  line_numbers_->set_marks(marks_);
  connect(marks_, &LineMarks::changed, this, [this] {
    emit problemCountChanged(marks_->count());
    emit warningCountChanged(marks_->warning_count());
  });

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  row->addWidget(line_numbers_);
  row->addWidget(editor_, 1);
  row->addWidget(scrollbar_);

  hl_after_.setSingleShot(true);
  hl_after_.setInterval(HIGHLIGHT_DELAY_MS);
  cp_after_.setSingleShot(true);
  cp_after_.setInterval(COMPLETION_DELAY_MS);
  connect(&hl_after_, &QTimer::timeout, this, &CodeEditor::start_check);
  connect(&cp_after_, &QTimer::timeout, completion_, &Completion::maybe_suggest);

  connect(editor_, &EditorView::keyReleased, this, &CodeEditor::on_key);
  // However the text changed (typing, replace all, undo, drag and drop, a
  // menu's delete, line commands), its marks are checked again once the
  // changes pause.
  connect(doc->text_document(), &QTextDocument::contentsChanged, this, [this] {
    ++edits_;
    update_line_numbers();
    hl_after_.start();
  });
  connect(completion_, &Completion::accepted, this, [this] {
    update_line_numbers();
    start_check();
  });
  connect(line_numbers_, &LineNumberGutter::wheelTurned, this, &CodeEditor::on_mousewheel);
  connect(line_numbers_, &LineNumberGutter::lineClicked, marks_, &LineMarks::toggle_breakpoint);

  QScrollBar* own = editor_->verticalScrollBar();
  connect(own, &QScrollBar::rangeChanged, this, &CodeEditor::sync_scroll);
  connect(own, &QScrollBar::valueChanged, this, &CodeEditor::sync_scroll);
  connect(scrollbar_, &QScrollBar::valueChanged, own, &QScrollBar::setValue);

  editor_->installEventFilter(this);
  editor_->viewport()->installEventFilter(this);
}

bool CodeEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == editor_ && event->type() == QEvent::KeyPress) return on_key_press(static_cast<QKeyEvent*>(event));
  // The list is a window of its own above everything else; it must not stay
  // behind over another window or widget the user went on to.
  if (watched == editor_ && event->type() == QEvent::FocusOut) completion_->close_suggest();
  if (watched == editor_->viewport()) {
    if (event->type() == QEvent::Wheel) return on_mousewheel(static_cast<QWheelEvent*>(event));
    if (event->type() == QEvent::ToolTip) return show_line_tooltip(static_cast<QHelpEvent*>(event));
    // Beside the editor's own click handling, which still places the cursor.
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
      completion_->close_suggest();
  }
  return QWidget::eventFilter(watched, event);
}

// The editor's key bindings; true consumes the key.
bool CodeEditor::on_key_press(QKeyEvent* e) {
  if (editor_->isReadOnly() && types_into_text(e)) return true;
  switch (e->key()) {
    case Qt::Key_Tab: return insert_tab();
    case Qt::Key_Backtab: unindent_lines(*editor_); return true;
    case Qt::Key_Backspace: return e->modifiers() == Qt::NoModifier && backspace_in_indentation(*editor_);
    case Qt::Key_Up: return completion_->on_arrow_up();
    case Qt::Key_Down: return completion_->on_arrow_down();
    case Qt::Key_Escape: completion_->close_suggest(); return false;
    case Qt::Key_Return:
      // Ctrl+Return runs the program (commands.h).
      if (e->modifiers() & Qt::ControlModifier) return false;
      return completion_->on_enter();
    default: return false;
  }
}

void CodeEditor::on_key(QKeyEvent* e) {
  if (starts_completion_check(e) && !editor_->isReadOnly()) {
    cp_after_.start();
    return;
  }
  // The entry chosen with Up or Down must stay acceptable. Closing leaves a
  // check scheduled by an earlier letter pending: it may open the list again.
  if (e->key() != Qt::Key_Up && e->key() != Qt::Key_Down) completion_->close_suggest();
}

// One notch is one line whatever the system's scroll setting; a turn of less
// than a notch does not scroll.
bool CodeEditor::on_mousewheel(QWheelEvent* e) {
  const int lines = -e->angleDelta().y() / WHEEL_NOTCH;
  QScrollBar* own = editor_->verticalScrollBar();
  own->setValue(own->value() + lines);
  e->accept();
  return true;
}

// Never a tab character: four blanks at the cursor, leaving any selected
// text in place, unless the selection spans several lines, which are then
// indented whole.
bool CodeEditor::insert_tab() {
  if (completion_->is_shown()) return completion_->accept_suggest();
  if (completion_->next_placeholder()) return true;
  if (selected_lines(editor_->textCursor()).several()) {
    indent_lines(*editor_);
    return true;
  }
  QTextCursor cur = editor_->textCursor();
  cur.setPosition(cur.position());
  cur.insertText(QStringLiteral("    "));
  editor_->setTextCursor(cur);
  return true;
}

void CodeEditor::redo() {
  if (!editor_->isReadOnly()) editor_->redo();
}

void CodeEditor::set_typing_locked(bool locked) {
  editor_->setReadOnly(locked);
  if (!locked) return;
  editor_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  cp_after_.stop();
  completion_->close_suggest();
}

void CodeEditor::update_line_numbers() {
  const int lines = doc_->text_document()->blockCount();
  line_numbers_->set_line_count(lines);
  sync_scroll();
  emit lineCountChanged(lines);
}

void CodeEditor::highlight_code() {
  hl_after_.stop();
  apply_check(check_for_editor(doc_->text()));
}

void CodeEditor::start_check() {
  if (doc_->text_document()->blockCount() <= QUICK_LINES) {
    highlight_code();
    return;
  }
  hl_after_.stop();
  runner_->start(doc_->text(), edits_);
}

bool CodeEditor::highlight_pending() const { return hl_after_.isActive() || runner_->busy(); }

void CodeEditor::on_checked(quint64 generation, const std::shared_ptr<const PauseCheck>& check) {
  if (generation == edits_) apply_check(*check);
}

void CodeEditor::apply_check(const PauseCheck& check) {
  if (check.colours) apply_highlight(doc_->text_document(), *check.colours);
  marks_->set_check_diagnostics(check.diagnostics, check.hints);
  marks_->set_check_warnings(check.warnings);
  marks_->set_hints(check.indentation);
  // Lines edited since the last pass may have moved their underline.
  underlines_->refresh();
}

void CodeEditor::go_to_line(int line) {
  const QTextBlock block = doc_->text_document()->findBlockByNumber(line - 1);
  if (!block.isValid()) return;
  completion_->close_suggest();
  QTextCursor cur(block);
  cur.setPosition(block.position() + block.length() - 1);
  cur.setPosition(block.position(), QTextCursor::KeepAnchor);
  editor_->setTextCursor(cur);
  editor_->ensureCursorVisible();
  editor_->setFocus(Qt::OtherFocusReason);
}

void CodeEditor::go_to_next_problem() {
  QList<int> lines = marks_->lines();
  for (int w : marks_->warning_lines())
    if (!lines.contains(w)) lines.append(w);
  std::sort(lines.begin(), lines.end());
  const int line = next_problem_line(lines, editor_->textCursor().blockNumber() + 1);
  if (line > 0) go_to_line(line);
}

QString CodeEditor::line_tip(const QTextBlock& block) const {
  const int line = block.blockNumber() + 1;
  return marks_tooltip(marks_->marks_on(line), help_for_line(block.text()), marks_->hint_on(line));
}

// The line under the pointer: its messages, then the help on its statement.
bool CodeEditor::show_line_tooltip(QHelpEvent* e) {
  const QTextBlock block = editor_->cursorForPosition(e->pos()).block();
  const QRectF r = editor_->block_rect(block);
  const bool on_line = block.isValid() && e->pos().y() >= r.top() && e->pos().y() < r.bottom();
  const QString tip = on_line ? line_tip(block) : QString();
  if (tip.isEmpty())
    QToolTip::hideText();
  else
    QToolTip::showText(e->globalPos(), tip, editor_->viewport());
  return true;
}

// The scrollbar at the right edge mirrors the editor's own view.
void CodeEditor::sync_scroll() {
  QScrollBar* own = editor_->verticalScrollBar();
  const QSignalBlocker quiet(scrollbar_);
  scrollbar_->setRange(own->minimum(), own->maximum());
  scrollbar_->setPageStep(own->pageStep());
  scrollbar_->setSingleStep(1);
  scrollbar_->setValue(own->value());
  line_numbers_->update();
}

}  // namespace kiv::ide
