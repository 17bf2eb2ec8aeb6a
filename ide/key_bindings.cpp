/*
 * Makes a QShortcut for each key in the command table and remembers it beside its command, so that
 * show_state can switch it on or off later.
 */
#include "ide/key_bindings.h"

#include <QShortcut>
#include <QWidget>

namespace kiv::ide {

namespace {

Qt::ShortcutContext context_of(KeyScope scope) {
  switch (scope) {
    case KeyScope::Window: return Qt::WindowShortcut;
    case KeyScope::Application: return Qt::ApplicationShortcut;
    case KeyScope::Editor: return Qt::WidgetShortcut;
  }
  return Qt::WindowShortcut;
}

}  // namespace

KeyBindings::KeyBindings(QWidget* window, QWidget* editor, std::function<void(const Command&)> trigger,
                         QObject* parent)
    : QObject(parent) {
  for (const Command& c : commands())
    for (const CommandKey& k : c.keys) {
      // A widget shortcut fires only while its parent has the focus, so editor keys need the
      // editor as parent.
      auto* shortcut = new QShortcut(k.key, k.scope == KeyScope::Editor ? editor : window);
      shortcut->setContext(context_of(k.scope));
      shortcut->setAutoRepeat(false);
      // The command is held by reference; the table must outlive these bindings.
      connect(shortcut, &QShortcut::activated, this, [trigger, &c] { trigger(c); });
      shortcuts_.emplace_back(&c, shortcut);
    }
  show_state({});
}

void KeyBindings::show_state(const CommandState& state) {
  for (const auto& [command, shortcut] : shortcuts_) shortcut->setEnabled(is_enabled(*command, state));
}

}  // namespace kiv::ide
