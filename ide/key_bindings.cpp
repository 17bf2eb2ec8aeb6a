#include "ide/key_bindings.h"

#include <functional>

#include <QShortcut>

#include "ide/editor/code_editor.h"
#include "ide/editor/comment_toggle.h"
#include "ide/editor/go_to_line.h"
#include "ide/editor/zoom.h"
#include "ide/files/file_actions.h"
#include "ide/find/find_bar.h"
#include "ide/main_window.h"
#include "stage/run_host.h"

namespace kiv::ide {

QString key_name(const QKeySequence& key) { return key.toString(QKeySequence::NativeText); }

void install_key_bindings(MainWindow& ed) {
  struct Binding {
    QKeySequence key;
    std::function<void()> command;
    Qt::ShortcutContext context = Qt::WindowShortcut;
    QWidget* owner = nullptr;  // the main window when none
  };
  QWidget* editor = ed.code_editor()->editor();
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
      {keys::FIND, [&ed] { ed.find_bar()->open_find(); }},
      {keys::REPLACE, [&ed] { ed.find_bar()->open_replace(); }},
      {keys::FIND_NEXT, [&ed] { ed.find_bar()->find_next(); }},
      {keys::FIND_PREVIOUS, [&ed] { ed.find_bar()->find_previous(); }},
      {keys::GO_TO_LINE, [&ed] { ask_go_to_line(*ed.code_editor()->editor(), ed.root()); }},
      {keys::TOGGLE_COMMENT, [&ed] { toggle_comments(*ed.code_editor()->editor()); }},
      {keys::ZOOM_IN, [&ed] { ed.zoom()->zoom_in(); }},
      {keys::ZOOM_IN_PLUS, [&ed] { ed.zoom()->zoom_in(); }},
      {keys::ZOOM_OUT, [&ed] { ed.zoom()->zoom_out(); }},
      {keys::ZOOM_RESET, [&ed] { ed.zoom()->reset(); }},
      {keys::REDO_IN_EDITOR, [&ed] { ed.code_editor()->redo(); }, Qt::WidgetShortcut, editor},
  };
  for (const Binding& b : table) {
    auto* shortcut = new QShortcut(b.key, b.owner ? b.owner : ed.root());
    shortcut->setContext(b.context);
    // A held key does not start one command after another.
    shortcut->setAutoRepeat(false);
    QObject::connect(shortcut, &QShortcut::activated, &ed, b.command);
  }
}

}  // namespace kiv::ide
