/*
 * Makes the fonts, buttons and labels of the main window. Buttons are coloured through a style
 * sheet, labels and plain backgrounds through the widget's palette.
 */
#include "ui/theme.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QStringList>

namespace kiv::ui {

QFont ui_font(int points, bool bold) {
  QFont f;
  f.setFamilies({"Consolas", "DejaVu Sans Mono", "Noto Sans Mono CJK SC", "Noto Sans CJK SC", "Noto Color Emoji"});
  f.setStyleHint(QFont::Monospace);
  f.setPointSize(points);
  f.setBold(bold);
  return f;
}

QFont code_font(int points) {
  QFont f = ui_font(points);
  // Replaces the whole family list but keeps size and style hint; the CJK monospace face now comes
  // before DejaVu.
  f.setFamilies({"Consolas", "Noto Sans Mono CJK SC", "DejaVu Sans Mono", "Noto Sans CJK SC", "Noto Color Emoji"});
  return f;
}

QPushButton* flat_button(const QString& text, const ButtonColors& c, const QFont& font, QWidget* parent) {
  auto* b = new QPushButton(text, parent);
  b->setFlat(true);
  b->setFont(font);
  b->setCursor(Qt::PointingHandCursor);
  // A click leaves the keyboard focus where it was.
  b->setFocusPolicy(Qt::NoFocus);
  // The disabled rule stands last, so at equal specificity it wins over hover.
  b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; padding: 4px 8px; }"
                                  "QPushButton:hover, QPushButton:pressed { background: %3; color: %4; }"
                                  "QPushButton:disabled { background: #333333; color: #777777; }")
                       .arg(c.bg, c.fg, c.active_bg, c.active_fg));
  return b;
}

void fill_background(QWidget* w, const QColor& bg) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, bg);
  w->setPalette(p);
  // Without this a plain child widget would let its parent's background show through.
  w->setAutoFillBackground(true);
}

QLabel* plain_label(const QString& text, const QColor& fg, const QColor& bg, const QFont& font, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setFont(font);
  l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // The text colour survives the next call because fill_background edits a copy of the label's
  // current palette and changes only the Window role.
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, fg);
  l->setPalette(p);
  fill_background(l, bg);
  return l;
}

}  // namespace kiv::ui
