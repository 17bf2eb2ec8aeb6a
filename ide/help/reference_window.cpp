/*
 * Fills a list once from the help table and then narrows it by hiding rows, never by removing
 * them. The constructor adds one item per entry and lays a button over it; each change of the
 * search field runs filter. The hidden flags of the items are the only search result kept, and
 * shown_titles reads them back. A click on an entry's button emits exampleChosen with program text
 * prepared at construction.
 */
#include "ide/help/reference_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ide/help/statement_help.h"
#include "ui/theme.h"
#include "ui/window_keys.h"

namespace kiv::ide {

namespace {

const QString SEARCH_TEXT = QStringLiteral("搜索语句");
const QString NOTHING_FOUND = QStringLiteral("没有找到");
const QString TRY_TEXT = QStringLiteral("试一试");
// Keeps the bare title beside the item's visible text, where it is joined to the explanation and
// example.
constexpr int TITLE_ROLE = Qt::UserRole + 1;

// This string is both what the row displays and what filter searches, so the label counts too:
// searching for "例" keeps every entry.
QString entry_text(const StatementHelp& h) {
  return h.title + QLatin1Char('\n') + h.explanation + QStringLiteral("\n例: ") + h.example;
}

}  // namespace

ReferenceWindow::ReferenceWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
  setWindowTitle(TITLE);
  setAccessibleName(TITLE);
  resize(560, 600);
  ui::fill_background(this, ui::color::window);
  ui::close_on_escape(this);

  search_ = new QLineEdit(this);
  search_->setPlaceholderText(SEARCH_TEXT);
  search_->setAccessibleName(SEARCH_TEXT);
  search_->setClearButtonEnabled(true);
  search_->setFont(ui::ui_font(10));
  search_->setStyleSheet(
      QStringLiteral("QLineEdit { background: #3c3c3c; color: #d4d4d4; border: 1px solid #555555; padding: 4px; }"));

  list_ = new QListWidget(this);
  list_->setAccessibleName(TITLE);
  list_->setFont(ui::ui_font(10));
  list_->setWordWrap(true);
  // Entries wrap at the window's width instead of scrolling sideways.
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Lays the rows out again on a resize, so their wrapped heights follow the new width.
  list_->setResizeMode(QListView::Adjust);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setStyleSheet(
      QStringLiteral("QListWidget { background: #1e1e1e; color: #d4d4d4; border: none; }"
                     "QListWidget::item { padding: 6px; border-bottom: 1px solid #3c3c3c; }"
                     "QListWidget::item:selected { background: #094771; color: white; }"));
  for (const StatementHelp& h : statement_help()) {
    // Passing the list appends the item at once, which setItemWidget in add_try_button relies on,
    // and makes the list its owner.
    auto* item = new QListWidgetItem(entry_text(h), list_);
    item->setData(TITLE_ROLE, h.title);
    add_try_button(item, example_program(h));
  }

  nothing_found_ = ui::plain_label(NOTHING_FOUND, QColor(0xd4, 0xd4, 0xd4), ui::color::window, ui::ui_font(10), this);
  nothing_found_->setAccessibleName(NOTHING_FOUND);
  nothing_found_->setAlignment(Qt::AlignCenter);
  nothing_found_->hide();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addWidget(search_);
  layout->addWidget(nothing_found_);
  layout->addWidget(list_, 1);
  // Connected last, because filter uses both the list and the notice.
  connect(search_, &QLineEdit::textChanged, this, &ReferenceWindow::filter);
}

// The button stands at the right end of the entry's last line, beside the
// example it opens (examples are short); the entry's text stays the item's
// own, so the list still reads and searches it.
void ReferenceWindow::add_try_button(QListWidgetItem* item, const QString& program) {
  auto* holder = new QWidget(list_);
  auto* row = new QHBoxLayout(holder);
  row->setContentsMargins(0, 0, 8, 2);
  row->addStretch(1);
  QPushButton* button = ui::flat_button(TRY_TEXT, ui::RUN_BUTTON, ui::ui_font(9), holder);
  button->setAccessibleName(TRY_TEXT);
  // No taller than the example's line, so it covers no line above it.
  button->setFixedHeight(list_->fontMetrics().height());
  row->addWidget(button, 0, Qt::AlignBottom);
  list_->setItemWidget(item, holder);
  // The program is captured by value, since the click comes long after the argument is gone.
  connect(button, &QPushButton::clicked, this, [this, program] { emit exampleChosen(program); });
}

// The row counts hidden entries too: it is a place in the full list, not among the rows a search
// has kept.
QPushButton* ReferenceWindow::try_button(int row) const {
  QWidget* holder = list_->itemWidget(list_->item(row));
  return holder ? holder->findChild<QPushButton*>() : nullptr;
}

void ReferenceWindow::filter(const QString& text) {
  // Blanks around the search text are dropped, so a field holding only spaces keeps every entry,
  // and "PRINT " finds a row containing "print".
  const QString wanted = text.trimmed();
  bool any = false;
  for (int i = 0; i < list_->count(); ++i) {
    QListWidgetItem* item = list_->item(i);
    const bool hidden = !wanted.isEmpty() && !item->text().contains(wanted, Qt::CaseInsensitive);
    item->setHidden(hidden);
    any = any || !hidden;
  }
  nothing_found_->setVisible(!any);
}

QStringList ReferenceWindow::shown_titles() const {
  QStringList titles;
  for (int i = 0; i < list_->count(); ++i)
    if (!list_->item(i)->isHidden()) titles.append(list_->item(i)->data(TITLE_ROLE).toString());
  return titles;
}

// Works for a first showing and for a window already open. An earlier search stays in force, but
// its text is selected, so the first key typed replaces it.
void ReferenceWindow::present() {
  show();
  raise();
  activateWindow();
  search_->setFocus(Qt::OtherFocusReason);
  search_->selectAll();
}

}  // namespace kiv::ide
