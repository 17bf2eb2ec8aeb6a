// The look of the main window: its colours, its one font family and the
// flat button style every toolbar and panel button shares.
//
// Every font is "Consolas" in a given size. Where Consolas is missing the
// family list falls through to an installed monospace face and then to CJK
// and emoji faces, so Chinese labels and the emoji in front of button texts
// still render.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace kiv::ui {

namespace color {
inline const QColor window{0x1e, 0x1e, 0x1e};     // main area, columns, project panel
inline const QColor bar{0x25, 0x25, 0x26};        // toolbar, headings, gutter
inline const QColor text{0xd4, 0xd4, 0xd4};       // editor and output text
inline const QColor dim{0x88, 0x88, 0x88};        // headings, file label
inline const QColor output_bg{0x1a, 0x1a, 0x2e};  // output panel
inline const QColor stage_bg{0x0e, 0x0e, 0x1a};   // stage canvas
inline const QColor status_bg{0x00, 0x7a, 0xcc};  // status bar
}  // namespace color

// "Consolas" at `points`, with the fallbacks above.
QFont ui_font(int points, bool bold = false);
// The program text's font: "Consolas" where it is installed, otherwise a
// monospace face that has the Chinese characters itself, so that a line
// with Chinese text is exactly as high as one without (a fallback face for
// the Chinese characters would make its lines taller).
QFont code_font(int points);

// Colours of a flat button: normal, and while pressed or hovered.
struct ButtonColors {
  QString bg, fg, active_bg, active_fg;
};
inline const ButtonColors COMMON_BUTTON{"#3c3c3c", "#ccc", "#4e4e4e", "#fff"};
inline const ButtonColors RUN_BUTTON{"#0e6b27", "white", "#148b34", "white"};
inline const ButtonColors STOP_BUTTON{"#a1260d", "white", "#c42b1c", "white"};
inline const ButtonColors QUICK_RUN_BUTTON{"#7c3aed", "white", "#8b5cf6", "white"};
inline const ButtonColors EXIT_BUTTON{"#f44747", "white", "#ff6b6b", "white"};

// A flat button with a hand pointer in the given colours and font; grey
// while disabled.
QPushButton* flat_button(const QString& text, const ButtonColors& colors, const QFont& font, QWidget* parent = nullptr);

// Fills a widget's background with a plain colour.
void fill_background(QWidget* w, const QColor& bg);

// A one-line label in `fg` on `bg`, aligned left.
QLabel* plain_label(const QString& text, const QColor& fg, const QColor& bg, const QFont& font,
                    QWidget* parent = nullptr);

}  // namespace kiv::ui
