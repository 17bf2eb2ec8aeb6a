// The main window's keys, kept in one place: the keys themselves, which the
// toolbar's tooltips name, and the table that binds each to its command.
// Every key works wherever the focus is in the main window, quick-run mode
// included; Stop also from the program's input dialog and popups. The
// editor's own keys work only while it has the focus: Ctrl+Return runs
// (without typing), Ctrl+Y redoes as Ctrl+Shift+Z does.
#pragma once

#include <QKeySequence>
#include <QString>

namespace kiv::ide {

class MainWindow;

namespace keys {
inline const QKeySequence SAVE{Qt::CTRL | Qt::Key_S};
inline const QKeySequence SAVE_AS{Qt::CTRL | Qt::SHIFT | Qt::Key_S};
inline const QKeySequence OPEN{Qt::CTRL | Qt::Key_O};
inline const QKeySequence NEW{Qt::CTRL | Qt::Key_N};
inline const QKeySequence RUN{Qt::Key_F5};
inline const QKeySequence RUN_IN_EDITOR{Qt::CTRL | Qt::Key_Return};
inline const QKeySequence STOP{Qt::CTRL | Qt::Key_F2};
inline const QKeySequence STEP{Qt::Key_F10};
inline const QKeySequence CONTINUE{Qt::Key_F8};
inline const QKeySequence REFERENCE{Qt::Key_F1};
inline const QKeySequence FIND{Qt::CTRL | Qt::Key_F};
inline const QKeySequence REPLACE{Qt::CTRL | Qt::Key_H};
inline const QKeySequence FIND_NEXT{Qt::Key_F3};
inline const QKeySequence FIND_PREVIOUS{Qt::SHIFT | Qt::Key_F3};
inline const QKeySequence GO_TO_LINE{Qt::CTRL | Qt::Key_G};
inline const QKeySequence TOGGLE_COMMENT{Qt::CTRL | Qt::Key_Slash};
// Ctrl+= and Ctrl++ both, whichever the keyboard gives for the same key.
inline const QKeySequence ZOOM_IN{Qt::CTRL | Qt::Key_Equal};
inline const QKeySequence ZOOM_IN_PLUS{Qt::CTRL | Qt::Key_Plus};
inline const QKeySequence ZOOM_OUT{Qt::CTRL | Qt::Key_Minus};
inline const QKeySequence ZOOM_RESET{Qt::CTRL | Qt::Key_0};
inline const QKeySequence REDO_IN_EDITOR{Qt::CTRL | Qt::Key_Y};
}  // namespace keys

// A key as the tooltips name it, e.g. "Ctrl+S".
QString key_name(const QKeySequence& key);

// Binds every key of the table to its command in the editor's window.
void install_key_bindings(MainWindow& editor);

}  // namespace kiv::ide
