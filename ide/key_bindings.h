// The main window's keys, kept in one place: the keys themselves, which the
// toolbar's tooltips name, and the table that binds each to its command.
// Every key works wherever the focus is in the main window, quick-run mode
// included; Stop also from the program's input dialog and popups; Ctrl+Return is the editor's own (it runs, then types its line
// break).
#pragma once

#include <QKeySequence>
#include <QString>

namespace kiv::ide {

class KIVEditor;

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
}  // namespace keys

// A key as the tooltips name it, e.g. "Ctrl+S".
QString key_name(const QKeySequence& key);

// Binds every key of the table to its command in the editor's window.
void install_key_bindings(KIVEditor& editor);

}  // namespace kiv::ide
