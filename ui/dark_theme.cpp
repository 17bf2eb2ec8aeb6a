/*
 * Builds one palette and installs it application-wide on top of the Fusion style. Window, bar and
 * text shades come from the shared theme constants; the other colours are fixed here.
 */
#include "ui/dark_theme.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

#include "ui/theme.h"

namespace kiv::ui {

QPalette dark_palette() {
  QPalette p;
  const QColor text = color::text;
  const QColor disabled(0x80, 0x80, 0x80);
  p.setColor(QPalette::Window, color::bar);
  p.setColor(QPalette::WindowText, text);
  p.setColor(QPalette::Base, color::window);
  p.setColor(QPalette::AlternateBase, QColor(0x2a, 0x2a, 0x2b));
  p.setColor(QPalette::Text, text);
  p.setColor(QPalette::PlaceholderText, disabled);
  p.setColor(QPalette::Button, QColor(0x3c, 0x3c, 0x3c));
  p.setColor(QPalette::ButtonText, text);
  p.setColor(QPalette::BrightText, Qt::white);
  p.setColor(QPalette::Highlight, QColor(0x09, 0x47, 0x71));
  p.setColor(QPalette::HighlightedText, Qt::white);
  p.setColor(QPalette::ToolTipBase, color::bar);
  p.setColor(QPalette::ToolTipText, text);
  p.setColor(QPalette::Link, QColor(0x56, 0x9c, 0xd6));
  p.setColor(QPalette::LinkVisited, QColor(0x9c, 0x7c, 0xd6));
  // The bevels the style draws buttons, frames and scroll bars with.
  p.setColor(QPalette::Light, QColor(0x55, 0x55, 0x55));
  p.setColor(QPalette::Midlight, QColor(0x46, 0x46, 0x46));
  p.setColor(QPalette::Mid, QColor(0x30, 0x30, 0x30));
  p.setColor(QPalette::Dark, QColor(0x1a, 0x1a, 0x1a));
  p.setColor(QPalette::Shadow, QColor(0x0a, 0x0a, 0x0a));
  // Setting a role without a group fills the active, inactive and disabled groups alike, so these
  // greys have to come after the general colours or they would be overwritten.
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    p.setColor(QPalette::Disabled, role, disabled);
  p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x3a, 0x3a, 0x3a));
  return p;
}

void use_dark_theme(QApplication& app) {
  // create returns null for a style it cannot make, and the current style then stays. The palette
  // goes on last because switching styles can put it back to the default.
  if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(fusion);
  app.setPalette(dark_palette());
}

}  // namespace kiv::ui
