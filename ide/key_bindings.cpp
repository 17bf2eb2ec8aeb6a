#include "ide/key_bindings.h"

#include <functional>

#include <QShortcut>

#include "ide/file_actions.h"
#include "ide/kiv_editor.h"
#include "stage/run_host.h"

namespace kiv::ide {

QString key_name(const QKeySequence& key) { return key.toString(QKeySequence::NativeText); }

void install_key_bindings(KIVEditor& ed) {
  struct Binding {
    QKeySequence key;
    std::function<void()> command;
    Qt::ShortcutContext context = Qt::WindowShortcut;
  };
  const Binding table[] = {
      {keys::SAVE, [&ed] { ed.files()->save_file(); }},
      {keys::SAVE_AS, [&ed] { ed.files()->save_file_as(); }},
      {keys::OPEN, [&ed] { ed.files()->open_file(); }},
      {keys::NEW, [&ed] { ed.files()->new_program(); }},
      {keys::RUN, [&ed] { ed.run_host()->run_code(); }},
      {keys::STOP, [&ed] { ed.run_host()->stop(); }, Qt::ApplicationShortcut},
      {keys::STEP, [&ed] { ed.run_host()->step(); }},
      {keys::CONTINUE, [&ed] { ed.run_host()->continue_run(); }},
      {keys::REFERENCE, [&ed] { ed.show_reference(); }},
  };
  for (const Binding& b : table) {
    auto* shortcut = new QShortcut(b.key, ed.root());
    shortcut->setContext(b.context);
    // A held key does not start one command after another.
    shortcut->setAutoRepeat(false);
    QObject::connect(shortcut, &QShortcut::activated, &ed, b.command);
  }
}

}  // namespace kiv::ide
