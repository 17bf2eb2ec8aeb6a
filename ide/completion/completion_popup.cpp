/*
 * Draws the list with its footer and, to the right, the help on the current row. All sizes are
 * worked out once in the constructor from font metrics; afterwards only the window's width
 * changes, in show_help_of. A change of the current row reaches show_help_of through the list's
 * signal, while set_rows calls it directly after clearing the selection. Clicks are only reported
 * as row numbers, and the owner decides what they do.
 */
#include "ide/completion/completion_popup.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "ui/theme.h"

namespace kiv::ide {

namespace {

QListWidget* make_list(QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setFont(ui::ui_font(10));
  list->setFocusPolicy(Qt::NoFocus);
  list->setFrameShape(QFrame::NoFrame);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setUniformItemSizes(true);
  // Up and Down move the selection only; the list does not scroll after it.
  list->setAutoScroll(false);
  list->setStyleSheet(
      QStringLiteral("QListWidget { background: #2d2d2d; color: #d4d4d4; border: 1px solid #3c3c3c; outline: none; }"
                     "QListWidget::item { border: none; padding: 0px; }"
                     "QListWidget::item:selected { background: #094771; color: white; }"));
  return list;
}

// Rows mix Latin and CJK text; the CJK glyphs come from a fallback font that
// is taller than the list's own, so a row is as high as the taller of both.
int row_height(const QFont& font) {
  const QFontMetrics fm(font);
  return std::max(fm.height(), fm.boundingRect(QStringLiteral("按钮Wg")).height());
}

QLabel* make_help(QWidget* parent) {
  auto* help = new QLabel(parent);
  help->setFont(ui::ui_font(9));
  help->setWordWrap(true);
  help->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Plain text keeps Qt from reading angle brackets in a help text as markup.
  help->setTextFormat(Qt::PlainText);
  help->setStyleSheet(
      QStringLiteral("QLabel { background: #252526; color: #d4d4d4; border: 1px solid #3c3c3c; padding: 4px; }"));
  return help;
}

QLabel* make_footer(QWidget* parent) {
  auto* footer = new QLabel(CompletionPopup::FOOTER_TEXT, parent);
  footer->setFont(ui::ui_font(9));
  footer->setStyleSheet(QStringLiteral("QLabel { background: #252526; color: #888888; padding: 1px 4px; }"));
  return footer;
}

}  // namespace

CompletionPopup::CompletionPopup(QWidget* owner)
    : QFrame(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  ui::fill_background(this, ui::color::bar);
  list_ = make_list(this);
  help_ = make_help(this);
  footer_ = make_footer(this);
  auto* column = new QVBoxLayout;
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(list_);
  column->addWidget(footer_);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addLayout(column);
  layout->addWidget(help_, 0, Qt::AlignTop);

  const QFontMetrics fm(list_->font());
  // One pixel on each side, matching the border in the list's style sheet.
  const int border = 2;
  // With digits 7 pixels wide and rows 18 high, this gives 36 * 7 + 2 = 254 by 8 * 18 + 2 = 146.
  list_size_ =
      QSize(CHARS * fm.horizontalAdvance(QLatin1Char('0')) + border, ROWS * row_height(list_->font()) + border);
  list_->setFixedSize(list_size_);
  footer_->setFixedWidth(list_size_.width());
  // From here on list_size_ covers list and footer together. This must follow the list's
  // setFixedSize, or the list itself would grow by the footer's height.
  list_size_.rheight() += footer_->sizeHint().height();
  help_->setFixedSize(HELP_CHARS * fm.horizontalAdvance(QLatin1Char('0')), list_size_.height());
  // Gives the window its first size and hides the empty help.
  show_help_of(-1);
  connect(list_, &QListWidget::clicked, this, [this](const QModelIndex& index) { emit rowClicked(index.row()); });
  connect(list_, &QListWidget::currentRowChanged, this, &CompletionPopup::show_help_of);
}

// The window is as wide as what it shows: the list alone, or the list and
// the help.
void CompletionPopup::show_help_of(int row) {
  // A row without an entry in help_texts_ counts as having no help, so the help list may be
  // shorter than the rows.
  const QString text = row >= 0 && row < help_texts_.size() ? help_texts_[row] : QString();
  help_->setText(text);
  help_->setVisible(!text.isEmpty());
  // With digits 7 pixels wide, the list alone makes the window 254 wide; the help adds 26 * 7 =
  // 182, making 436.
  setFixedSize(list_size_.width() + (text.isEmpty() ? 0 : help_->width()), list_size_.height());
}

void CompletionPopup::set_rows(const QStringList& rows, const QStringList& help) {
  // Stored before the list changes, since clearing and filling it can signal a new current row and
  // so call show_help_of.
  help_texts_ = help;
  list_->clear();
  list_->addItems(rows);
  // The same measure as in the constructor, so that ROWS rows fill the list's fixed height
  // exactly.
  const int height = row_height(list_->font());
  for (int i = 0; i < list_->count(); ++i) list_->item(i)->setSizeHint(QSize(0, height));
  list_->scrollToTop();
  // Nothing looks chosen until the user chooses.
  list_->setCurrentRow(-1);
  list_->clearSelection();
  // Called directly because no signal comes when the current row was -1 already.
  show_help_of(-1);
}

int CompletionPopup::row_count() const { return list_->count(); }

int CompletionPopup::selected_row() const {
  // Asks for the selection, not the current row, since the highlight is what the user sees as
  // chosen.
  const QList<QListWidgetItem*> selected = list_->selectedItems();
  return selected.isEmpty() ? -1 : list_->row(selected.front());
}

void CompletionPopup::select_row(int row) {
  if (row < 0 || row >= list_->count()) return;
  // Moves the current row and the highlight together; the change of current row then updates the
  // help.
  list_->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

}  // namespace kiv::ide
