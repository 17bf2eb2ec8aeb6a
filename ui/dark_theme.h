// The window's dark colours for everything the toolkit draws itself: the
// questions and message boxes, the file and folder dialogs, go to line, the
// program's input box, context menus, tooltips and scroll bars. One palette
// for the whole application, on the toolkit's own style (whose scroll bars
// and dialogs follow a palette), so nothing opens in glaring white over the
// dark window.
#pragma once

class QApplication;
class QPalette;

namespace kiv::ui {

QPalette dark_palette();

// Puts the dark palette and the style that follows it on the application.
void use_dark_theme(QApplication& app);

}  // namespace kiv::ui
