/*
 * Builds one list item per help entry when the window is made, then searches by hiding and showing
 * those items, so their order and number stay fixed. The search looks at the item's visible text,
 * while the title is kept apart in the item's data for shown_titles. Showing the window again
 * keeps the last search.
 */
#include "ide/help/reference_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "ide/help/statement_help.h"
#include "ui/theme.h"
#include "ui/window_keys.h"

namespace kiv::ide {

namespace {

const QString SEARCH_TEXT = QStringLiteral("搜索语句");
// The title has its own role because the item's text holds the title, explanation and example in
// one string.
constexpr int TITLE_ROLE = Qt::UserRole + 1;

// filter() searches this whole string, label included, so a search for "例" keeps every entry.
QString entry_text(const StatementHelp& h) {
  return h.title + QLatin1Char('\n') + h.explanation + QStringLiteral("\n例: ") + h.example;
}

}  // namespace

// Qt::Window makes this a window of its own although it has an owner, which still deletes it.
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
  list_->setResizeMode(QListView::Adjust);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setStyleSheet(
      QStringLiteral("QListWidget { background: #1e1e1e; color: #d4d4d4; border: none; }"
                     "QListWidget::item { padding: 6px; border-bottom: 1px solid #3c3c3c; }"
                     "QListWidget::item:selected { background: #094771; color: white; }"));
  for (const StatementHelp& h : statement_help()) {
    // Passing list_ to the constructor appends the item and gives the list its ownership.
    auto* item = new QListWidgetItem(entry_text(h), list_);
    item->setData(TITLE_ROLE, h.title);
  }

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addWidget(search_);
  layout->addWidget(list_, 1);
  connect(search_, &QLineEdit::textChanged, this, &ReferenceWindow::filter);
}

void ReferenceWindow::filter(const QString& text) {
  // Spaces around the search text are ignored, and spaces alone show every entry.
  const QString wanted = text.trimmed();
  for (int i = 0; i < list_->count(); ++i) {
    QListWidgetItem* item = list_->item(i);
    item->setHidden(!wanted.isEmpty() && !item->text().contains(wanted, Qt::CaseInsensitive));
  }
}

QStringList ReferenceWindow::shown_titles() const {
  QStringList titles;
  for (int i = 0; i < list_->count(); ++i)
    if (!list_->item(i)->isHidden()) titles.append(list_->item(i)->data(TITLE_ROLE).toString());
  return titles;
}

void ReferenceWindow::present() {
  show();
  raise();
  activateWindow();
  search_->setFocus(Qt::OtherFocusReason);
  // Typing replaces the previous search text at once.
  search_->selectAll();
}

}  // namespace kiv::ide
