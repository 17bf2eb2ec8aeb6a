// Every command of the main window, one row each: the text of its button,
// its tooltip, its keys and where each applies, what it does, and when it
// is enabled and shown. The toolbar's buttons, the exit button of quick-run
// mode and every key of the window (key_bindings.h) are made from these
// rows, so a command is added by adding its row.
//
// A command's keys work while the command is enabled, whether or not its
// button shows: in quick-run mode the toolbar is hidden and Stop still
// answers its key.
#pragma once

#include <span>
#include <string_view>

#include <QKeySequence>
#include <QList>
#include <QString>

namespace kiv::ui {
struct ButtonColors;
}  // namespace kiv::ui

namespace kiv::ide {

class MainWindow;

// Where a key applies.
enum class KeyScope {
  // Wherever the focus is in the main window, quick-run mode included.
  Window,
  // Also from the program's input dialog and popups.
  Application,
  // Only while the program text has the focus.
  Editor,
};

struct CommandKey {
  QKeySequence key;
  KeyScope scope = KeyScope::Window;
  // False for a second key of the same command (Ctrl++ beside Ctrl+=),
  // which tooltips leave unnamed.
  bool named = true;
};

// What the window is doing, which decides the commands that apply.
struct CommandState {
  bool busy = false;  // something of a run is under way
  bool debugging = false;
  bool paused = false;  // a debug run waits between statements
  bool quick_run = false;
};

using CommandCondition = bool (*)(const CommandState&);

// Where a command's button is.
enum class CommandPlace {
  None,
  // Left to right in the order of the rows.
  Toolbar,
  // In the corner of the stage, while quick-run mode lasts.
  QuickRun,
};

// A toolbar button's look: colours, bold text, and the space beside it.
struct ButtonLook {
  const ui::ButtonColors* colors = nullptr;
  bool bold = false;
  int left = 2, right = 2;
};

struct Command {
  std::string_view id;
  const char* text = "";  // the button's text (UTF-8); none without a button
  const char* hint = "";  // what the tooltip says before the keys it names
  QList<CommandKey> keys = {};
  void (*run)(MainWindow&) = nullptr;
  CommandCondition enabled = nullptr;  // null: always
  CommandCondition shown = nullptr;    // null: always
  CommandPlace place = CommandPlace::None;
  ButtonLook look = {};
  // A command whose tooltip follows on the next line ("另存为" under "保存").
  std::string_view tooltip_also = {};
};

// The rows, in the toolbar's order.
std::span<const Command> commands();
// The command `id`; a name that is no command's is a fault of the caller.
const Command& command(std::string_view id);

bool is_enabled(const Command& c, const CommandState& state);
bool is_shown(const Command& c, const CommandState& state);

// A key as the tooltips name it, e.g. "Ctrl+S".
QString key_name(const QKeySequence& key);
// "运行 (F5 / Ctrl+Return)": `label` followed by the keys of `c` that are
// named; `label` alone when there are none.
QString with_keys(const QString& label, const Command& c);
// The button's tooltip: the hint with the keys, then the lines of the
// commands that follow it; empty without a hint.
QString tooltip(const Command& c);

}  // namespace kiv::ide
