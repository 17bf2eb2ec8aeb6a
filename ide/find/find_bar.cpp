/*
 * Finds and replaces text in the editor from a bar that starts hidden. A search fills matches_
 * from the document's plain text and picks current_, an index into it or negative for none;
 * select_current then moves the editor's selection there and refreshes the marks and the count.
 * Steps forward and back start from the editor's selection, so they follow a cursor the user has
 * moved. Positions in matches_ hold for the text they were found in, so an edit leads to a new
 * search while the bar is visible.
 */
#include "ide/find/find_bar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QVBoxLayout>

#include "ide/commands.h"
#include "ide/editor/editor_view.h"
#include "ui/theme.h"

namespace kiv::ide {

namespace {

const QColor MATCH_BACKGROUND(0x62, 0x33, 0x15);
const QColor CURRENT_BACKGROUND(0x9e, 0x6a, 0x03);
const QString FIELD_STYLE = QStringLiteral(
    "QLineEdit { background: #3c3c3c; color: #d4d4d4; border: 1px solid #555; padding: 1px 4px; }"
    "QLineEdit:focus { border: 1px solid #007acc; }");

QLineEdit* field(const QString& placeholder, QWidget* parent) {
  auto* f = new QLineEdit(parent);
  f->setFont(ui::ui_font(9));
  f->setPlaceholderText(placeholder);
  f->setAccessibleName(placeholder);
  f->setStyleSheet(FIELD_STYLE);
  return f;
}

QPushButton* bar_button(const QString& text, const QString& tooltip, QWidget* parent) {
  QPushButton* b = ui::flat_button(text, ui::COMMON_BUTTON, ui::ui_font(9), parent);
  b->setToolTip(tooltip);
  // Clicking a button leaves the keyboard in the field, so Return and Escape still reach
  // eventFilter.
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

QHBoxLayout* row_layout() {
  auto* row = new QHBoxLayout;
  row->setContentsMargins(6, 2, 6, 2);
  row->setSpacing(4);
  return row;
}

bool is_return(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }

}  // namespace

FindBar::FindBar(EditorView* editor, QWidget* parent) : QFrame(parent), editor_(editor) {
  ui::fill_background(this, ui::color::bar);
  search_ = field(QStringLiteral("查找"), this);
  replace_ = field(QStringLiteral("替换为"), this);
  count_ = ui::plain_label(QStringLiteral("0/0"), ui::color::dim, ui::color::bar, ui::ui_font(9), this);
  QPushButton* previous =
      bar_button(QStringLiteral("↑"), with_keys(QStringLiteral("上一个"), command("find_previous")), this);
  QPushButton* next = bar_button(QStringLiteral("↓"), with_keys(QStringLiteral("下一个"), command("find_next")), this);
  QPushButton* close = bar_button(QStringLiteral("✕"), QStringLiteral("关闭 (Esc)"), this);
  QPushButton* replace = bar_button(QStringLiteral("替换"), {}, this);
  QPushButton* replace_all = bar_button(QStringLiteral("全部替换"), {}, this);

  QHBoxLayout* find_row = row_layout();
  find_row->addWidget(search_, 1);
  find_row->addWidget(count_);
  find_row->addWidget(previous);
  find_row->addWidget(next);
  find_row->addWidget(close);
  replace_row_ = new QWidget(this);
  QHBoxLayout* replace_layout = row_layout();
  replace_row_->setLayout(replace_layout);
  replace_layout->addWidget(replace_, 1);
  replace_layout->addWidget(replace);
  replace_layout->addWidget(replace_all);
  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(0);
  rows->addLayout(find_row);
  rows->addWidget(replace_row_);

  // textEdited fires for typing but not for setText. Starting at the selection's start lets a
  // growing search term stay on its match: after "a" selected one, "ab" is tried at the same
  // place.
  connect(search_, &QLineEdit::textEdited, this, [this] { search_from(editor_->textCursor().selectionStart()); });
  connect(previous, &QPushButton::clicked, this, &FindBar::find_previous);
  connect(next, &QPushButton::clicked, this, &FindBar::find_next);
  connect(close, &QPushButton::clicked, this, &FindBar::close_bar);
  connect(replace, &QPushButton::clicked, this, &FindBar::replace_one);
  connect(replace_all, &QPushButton::clicked, this, &FindBar::replace_all);
  connect(editor_->document(), &QTextDocument::contentsChanged, this, &FindBar::refresh_after_edit);
  search_->installEventFilter(this);
  replace_->installEventFilter(this);
  hide();
}

bool FindBar::replace_shown() const { return isVisible() && replace_row_->isVisible(); }

void FindBar::open_find() { open(false); }

void FindBar::open_replace() { open(true); }

void FindBar::open(bool with_replace) {
  const QTextCursor cur = editor_->textCursor();
  // selectedText joins blocks with U+2029, so a selection across lines is not taken as the search
  // term.
  if (cur.hasSelection() && !cur.selectedText().contains(QChar::ParagraphSeparator))
    search_->setText(cur.selectedText());
  replace_row_->setVisible(with_replace);
  show();
  search_->setFocus();
  search_->selectAll();
  search_from(cur.selectionStart());
}

void FindBar::close_bar() {
  hide();
  // Emptied before show_marks, which then hands the editor an empty list; current_ at -1 also
  // makes replace_one do nothing.
  matches_.clear();
  current_ = -1;
  show_marks();
  editor_->setFocus();
}

// The first match at or after `position` becomes the current one and is
// selected in the editor.
void FindBar::search_from(int position) {
  matches_ = find_matches(editor_->document()->toPlainText(), search_->text());
  current_ = match_at_or_after(matches_, position);
  select_current();
}

void FindBar::find_next() {
  if (!isVisible()) return open_find();
  matches_ = find_matches(editor_->document()->toPlainText(), search_->text());
  // From the selection's end, so a match that is already selected is passed over.
  current_ = match_at_or_after(matches_, editor_->textCursor().selectionEnd());
  select_current();
}

void FindBar::find_previous() {
  if (!isVisible()) return open_find();
  matches_ = find_matches(editor_->document()->toPlainText(), search_->text());
  const int before = editor_->textCursor().selectionStart();
  // Walks back to the last match that ends at or before the selection. With matches at 0-3, 10-13
  // and 20-23 and the selection starting at 10, it goes from index 2 to 0. No matches give -1,
  // which skips the loop and the indexing.
  current_ = static_cast<int>(matches_.size()) - 1;
  while (current_ > 0 && matches_[current_].end() > before) --current_;
  // Nothing ends before the selection, so the search wraps: in the same example, a selection
  // starting at 0 leads to index 2.
  if (current_ >= 0 && matches_[current_].end() > before) current_ = static_cast<int>(matches_.size()) - 1;
  select_current();
}

void FindBar::replace_one() {
  if (current_ < 0 || editor_->isReadOnly()) return;
  const TextMatch m = matches_[current_];
  QTextCursor cur(editor_->document());
  cur.setPosition(m.start);
  cur.setPosition(m.end(), QTextCursor::KeepAnchor);
  // insertText emits contentsChanged at once; the flag keeps refresh_after_edit from searching in
  // the middle of the replacement.
  editing_ = true;
  cur.insertText(replace_->text());
  editing_ = false;
  // The cursor now stands behind the inserted text, so the search starts after the replacement and
  // not inside it.
  search_from(cur.position());
}

void FindBar::replace_all() {
  if (matches_.isEmpty() || editor_->isReadOnly()) return;
  QTextCursor cur(editor_->document());
  editing_ = true;
  // One edit block makes the whole replacement a single undo step.
  cur.beginEditBlock();
  // From the end, so the positions of the matches not yet replaced hold.
  for (auto m = matches_.crbegin(); m != matches_.crend(); ++m) {
    cur.setPosition(m->start);
    cur.setPosition(m->end(), QTextCursor::KeepAnchor);
    cur.insertText(replace_->text());
  }
  cur.endEditBlock();
  // Cleared after endEditBlock, because the block's contentsChanged comes from there.
  editing_ = false;
  search_from(cur.position());
}

// The user edited the text: the marks and the count follow, the cursor
// stays where the user put it.
void FindBar::refresh_after_edit() {
  if (editing_ || !isVisible()) return;
  matches_ = find_matches(editor_->document()->toPlainText(), search_->text());
  current_ = match_at_or_after(matches_, editor_->textCursor().selectionStart());
  show_marks();
  show_count();
}

void FindBar::select_current() {
  // Without a match the editor's selection stays as it is, but the old marks and count still have
  // to be replaced.
  if (current_ >= 0) {
    QTextCursor cur = editor_->textCursor();
    cur.setPosition(matches_[current_].start);
    cur.setPosition(matches_[current_].end(), QTextCursor::KeepAnchor);
    editor_->setTextCursor(cur);
    editor_->centerCursor();
  }
  show_marks();
  show_count();
}

void FindBar::show_marks() {
  QList<QTextEdit::ExtraSelection> marks;
  for (int i = 0; i < matches_.size(); ++i) {
    QTextEdit::ExtraSelection mark;
    mark.cursor = QTextCursor(editor_->document());
    mark.cursor.setPosition(matches_[i].start);
    mark.cursor.setPosition(matches_[i].end(), QTextCursor::KeepAnchor);
    mark.format.setBackground(i == current_ ? CURRENT_BACKGROUND : MATCH_BACKGROUND);
    marks.append(mark);
  }
  editor_->set_marks(EditorView::MarkLayer::Search, marks);
}

// current_ counts from 0: index 0 of 3 matches shows "1/3", and -1 with no matches shows "0/0".
void FindBar::show_count() { count_->setText(QStringLiteral("%1/%2").arg(current_ + 1).arg(matches_.size())); }

bool FindBar::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QFrame::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() == Qt::Key_Escape) {
    close_bar();
    return true;
  }
  // False hands the key on to the field, so ordinary typing goes through.
  if (!is_return(key)) return false;
  // Return in the replace field replaces, whatever the modifiers; in the search field Shift
  // reverses the direction.
  if (watched == replace_)
    replace_one();
  else if (key->modifiers() & Qt::ShiftModifier)
    find_previous();
  else
    find_next();
  return true;
}

}  // namespace kiv::ide
