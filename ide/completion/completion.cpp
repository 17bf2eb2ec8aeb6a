/*
 * Turns the text before the cursor into a list of entries, and an accepted entry into an edit.
 * maybe_suggest keeps what suggestions_for returns in suggest_items_ and fills the popup from it;
 * accept_suggest later looks the row up in that same list, so rows and items must stay in step.
 * Closing therefore empties the items as well as hiding the window. After the edit, tour_ takes
 * over the selection.
 */
#include "ide/completion/completion.h"

#include <algorithm>

#include <QPlainTextEdit>
#include <QTextBlock>

#include "ide/completion/completion_help.h"
#include "ide/completion/completion_popup.h"

namespace kiv::ide {

Completion::Completion(QPlainTextEdit* editor, QObject* parent) : QObject(parent), editor_(editor) {}

bool Completion::is_shown() const { return suggest_ && suggest_->isVisible(); }

QString Completion::line_before_cursor() const {
  const QTextCursor cur = editor_->textCursor();
  return cur.block().text().left(cur.positionInBlock());
}

void Completion::maybe_suggest() {
  const std::optional<QList<Suggestion>> entries = suggestions_for(line_before_cursor());
  if (!entries) {
    close_suggest();
    return;
  }
  suggest_items_ = *entries;
  show_suggest();
}

void Completion::show_suggest() {
  if (!suggest_) {
    suggest_ = new CompletionPopup(editor_);
    // Connected once, together with creating the popup; connecting at every show would accept one
    // click several times.
    connect(suggest_, &CompletionPopup::rowClicked, this, [this](int row) { accept_suggest(row); });
  }
  // Refilling the list forgets an earlier choice, because set_rows also drops the selection.
  chosen_ = false;
  QStringList rows, help;
  for (const Suggestion& s : suggest_items_) {
    rows.append(s.row_text());
    help.append(suggestion_help(s));
  }
  suggest_->set_rows(rows, help);
  place_popup();
  suggest_->show();
  suggest_->raise();
}

// Just below the insertion cursor; near the editor's corner when the cursor
// is scrolled out of view.
void Completion::place_popup() {
  QWidget* viewport = editor_->viewport();
  // cursorRect is in viewport coordinates, so the viewport does the mapping to the screen.
  const QRect box = editor_->cursorRect();
  const bool visible = viewport->rect().intersects(box);
  const QPoint at = visible ? viewport->mapToGlobal(QPoint(box.x(), box.y() + box.height() + 2))
                            : editor_->mapToGlobal(QPoint(20, 40));
  suggest_->move(at);
}

void Completion::close_suggest() {
  if (suggest_) suggest_->hide();
  suggest_items_.clear();
  chosen_ = false;
}

bool Completion::accept_suggest(int clicked_row) {
  if (suggest_items_.isEmpty() || !suggest_) {
    close_suggest();
    return true;
  }
  // Tab takes the first row when none was chosen.
  const int row = clicked_row >= 0 ? clicked_row : std::max(suggest_->selected_row(), 0);
  if (row < 0 || row >= suggest_items_.size()) {
    close_suggest();
    return true;
  }
  // Copied out before the edit: insertText sends change signals, and a handler that calls
  // maybe_suggest would replace the list.
  const QString insert = suggest_items_[row].insert;
  QTextCursor cur = editor_->textCursor();
  const int pos = cur.position();
  // With "key(Le" typed and the cursor at 20, typed_length gives 6, so positions 14 to 20 are
  // replaced.
  const int start = pos - typed_length(line_before_cursor());
  cur.setPosition(start);
  cur.setPosition(pos, QTextCursor::KeepAnchor);
  cur.insertText(insert);
  editor_->setTextCursor(cur);
  // Runs after setTextCursor, which would otherwise undo the selection of the first placeholder.
  tour_.begin(*editor_, start, insert);
  close_suggest();
  emit accepted();
  return true;
}

bool Completion::move_selection(int step) {
  if (!is_shown()) return false;
  // The first key that chooses lands on the first row.
  const int current = suggest_->selected_row();
  // Past either end the row stays as it is, but the key is still consumed: Up on row 0 gives -1
  // and selects nothing new.
  const int target = current < 0 ? 0 : current + step;
  if (target >= 0 && target < suggest_->row_count()) suggest_->select_row(target);
  chosen_ = true;
  return true;
}

bool Completion::next_placeholder() { return tour_.next(*editor_); }

bool Completion::on_arrow_up() { return move_selection(-1); }

bool Completion::on_arrow_down() { return move_selection(+1); }

bool Completion::on_enter() {
  if (!is_shown()) return false;
  if (chosen_) return accept_suggest();
  close_suggest();
  return false;
}

}  // namespace kiv::ide
