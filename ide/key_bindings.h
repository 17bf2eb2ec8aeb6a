// The main window's keys, made from the command table (commands.h): one
// shortcut per key of every command, in the scope its row names. A held key
// does not start one command after another. Ctrl+Shift+Z, the toolkit's own
// redo key, works in the editor beside the table's Ctrl+Y.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QObject>

#include "ide/commands.h"

class QShortcut;
class QWidget;

namespace kiv::ide {

class KeyBindings : public QObject {
  Q_OBJECT
 public:
  // Keys of the window scopes belong to `window`, the editor's to `editor`;
  // each runs `trigger` with its command.
  KeyBindings(QWidget* window, QWidget* editor, std::function<void(const Command&)> trigger,
              QObject* parent = nullptr);

  // Each key works while its command is enabled in `state`.
  void show_state(const CommandState& state);

 private:
  std::vector<std::pair<const Command*, QShortcut*>> shortcuts_;
};

}  // namespace kiv::ide
