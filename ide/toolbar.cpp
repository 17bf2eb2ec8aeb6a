/*
 * Builds one row of widgets from the command table and afterwards updates them in place. The
 * constructor adds the title, version and file name, then a button for each toolbar command, kept
 * beside its command in `buttons_`, which both the lookup by id and the state update walk. A
 * button's click leaves through `trigger`, while a choice in the recent menu leaves as a signal.
 */
#include "ide/toolbar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include "core/model/records.h"
#include "ide/files/program_document.h"
#include "ui/theme.h"

namespace kiv::ide {

namespace {

// Adds `w` with `left` and `right` pixels of space beside it.
void add_spaced(QHBoxLayout* row, QWidget* w, int left, int right) {
  // Zero adds no spacer item at all.
  if (left) row->addSpacing(left);
  row->addWidget(w);
  if (right) row->addSpacing(right);
}

}  // namespace

Toolbar::Toolbar(std::function<void(const Command&)> trigger, QWidget* parent) : QFrame(parent) {
  setFixedHeight(HEIGHT);
  ui::fill_background(this, ui::color::bar);
  // The length is passed along, so the conversion does not depend on a terminating null.
  const QString version = QString::fromUtf8(KIV_VERSION.data(), static_cast<qsizetype>(KIV_VERSION.size()));

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 4, 0, 4);
  row->setSpacing(0);

  add_spaced(row,
             ui::plain_label(QStringLiteral("KIV"), QColor(0x56, 0x9c, 0xd6), ui::color::bar, ui::ui_font(12, true)),
             10, 2);
  add_spaced(row,
             ui::plain_label(QStringLiteral("v%1 · Tovanel").arg(version), QColor(0x6a, 0x99, 0x55), ui::color::bar,
                             ui::ui_font(9)),
             0, 0);
  file_label_ = ui::plain_label(UNTITLED_NAME, ui::color::dim, ui::color::bar, ui::ui_font(9));
  add_spaced(row, file_label_, 20, 0);
  // Takes up the spare width: the labels stay at the left edge and the buttons at the right.
  row->addStretch(1);

  for (const Command& c : commands()) {
    if (c.place != CommandPlace::Toolbar) continue;
    QPushButton* b = ui::flat_button(QString::fromUtf8(c.text), *c.look.colors, ui::ui_font(9, c.look.bold), this);
    b->setToolTip(tooltip(c));
    // `c` refers to the table's own element, not to a copy made by the loop, so this capture and
    // the pointer in `buttons_` need the table to outlive the toolbar.
    connect(b, &QPushButton::clicked, this, [trigger, &c] { trigger(c); });
    buttons_.emplace_back(&c, b);
    if (c.id == "open") {
      // The right-hand gap is held back until the arrow is in the row, so that the arrow touches
      // the button it belongs to.
      add_spaced(row, b, c.look.left, 0);
      add_recent_button(row);
      row->addSpacing(c.look.right);
    } else {
      add_spaced(row, b, c.look.left, c.look.right);
    }
  }
  // Needs the menu created at the "open" row above, so it cannot move before the loop.
  set_recent_files({});
  // Gives the buttons the look of a default state until the window reports its own.
  show_state({});
}

// A tool button rather than a push button: it only opens its menu and is
// not one of the toolbar's commands.
void Toolbar::add_recent_button(QHBoxLayout* row) {
  recent_button_ = new QToolButton(this);
  recent_button_->setText(QStringLiteral("▾"));
  recent_button_->setToolTip(QStringLiteral("最近打开的文件"));
  recent_button_->setFont(ui::ui_font(9));
  recent_button_->setCursor(Qt::PointingHandCursor);
  // Opening the menu leaves the keyboard focus where it was, for instance in the editor.
  recent_button_->setFocusPolicy(Qt::NoFocus);
  recent_button_->setPopupMode(QToolButton::InstantPopup);
  recent_button_->setStyleSheet(
      QStringLiteral("QToolButton { background: %1; color: %2; border: none; padding: 4px 4px; }"
                     "QToolButton:hover, QToolButton:pressed { background: %3; color: %4; }"
                     "QToolButton::menu-indicator { image: none; width: 0px; }")
          .arg(ui::COMMON_BUTTON.bg, ui::COMMON_BUTTON.fg, ui::COMMON_BUTTON.active_bg, ui::COMMON_BUTTON.active_fg));
  recent_menu_ = new QMenu(recent_button_);
  recent_menu_->setStyleSheet(
      QStringLiteral("QMenu { background: #252526; color: #d4d4d4; }"
                     "QMenu::item:selected { background: #094771; color: white; }"
                     "QMenu::item:disabled { color: #888; }"));
  recent_button_->setMenu(recent_menu_);
  row->addWidget(recent_button_);
}

void Toolbar::set_recent_files(const QStringList& paths) {
  recent_menu_->clear();
  if (paths.isEmpty()) recent_menu_->addAction(QStringLiteral("（没有最近打开的文件）"))->setEnabled(false);
  // Each action keeps its own copy of the path, as it outlives the list passed in.
  for (const QString& path : paths) recent_menu_->addAction(path, this, [this, path] { emit recentFileChosen(path); });
}

QPushButton* Toolbar::button(std::string_view id) const {
  for (const auto& [command, button] : buttons_)
    if (command->id == id) return button;
  return nullptr;
}

void Toolbar::show_state(const CommandState& state) {
  for (const auto& [command, button] : buttons_) {
    button->setVisible(is_shown(*command, state));
    button->setEnabled(is_enabled(*command, state));
  }
}

void Toolbar::show_file(const QString& name, bool modified) {
  file_label_->setText(modified ? name + QStringLiteral(" ●") : name);
}

}  // namespace kiv::ide
