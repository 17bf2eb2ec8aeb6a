/*
 * Builds the table of the main window's commands and answers questions about its rows: whether a
 * command applies in a given state and what its tooltip says. The table is made on the first call
 * of commands() and kept unchanged, so spans and references into it stay valid while the program
 * runs. Actions and conditions are plain functions without captures; they get the window or the
 * state as an argument, so a row holds no state of its own.
 */
#include "ide/commands.h"

#include <vector>

#include <QStringList>
#include <QtGlobal>

#include "ide/editor/code_editor.h"
#include "ide/editor/comment_toggle.h"
#include "ide/editor/go_to_line.h"
#include "ide/editor/zoom.h"
#include "ide/files/file_actions.h"
#include "ide/find/find_bar.h"
#include "ide/main_window.h"
#include "ide/run/quick_run.h"
#include "stage/run_host.h"
#include "ui/theme.h"

namespace kiv::ide {

namespace {

bool while_busy(const CommandState& s) { return s.busy; }
bool while_debugging(const CommandState& s) { return s.debugging; }
// Both flags are needed: Step and Continue stay disabled if paused is set outside a debug run.
bool while_paused(const CommandState& s) { return s.debugging && s.paused; }
bool in_quick_run(const CommandState& s) { return s.quick_run; }

constexpr CommandPlace TOOLBAR = CommandPlace::Toolbar;
// Initialized at program start, so the table must not be asked for from another file's static
// initializer, which may run earlier.
const QKeySequence CTRL_RETURN{Qt::CTRL | Qt::Key_Return};

// The order of the rows is the order of the toolbar's buttons. Designated initializers must follow
// the order of the fields in Command, and a field left out keeps its default: no hint means no
// tooltip, no condition means always, no place means no button.
std::vector<Command> make_commands() {
  using K = CommandKey;
  using W = MainWindow;
  // Run lists Return and Enter separately because Qt reports the keypad's Enter as a key of its
  // own; the second is unnamed, so the tooltip does not mention it. Stop has application scope so
  // that it can end a program that is waiting in its input dialog. Step and Continue are shown for
  // a whole debug run but enabled only at a pause, so the buttons do not come and go with every
  // statement.
  return {
      {.id = "quick_run",
       .text = "🎬 一键运行",
       .run = [](W& w) { w.quick()->quick_run(); },
       .place = TOOLBAR,
       .look = {&ui::QUICK_RUN_BUTTON, true, 2, 4}},
      {.id = "run",
       .text = "▶ 运行",
       .hint = "运行",
       .keys = {K{Qt::Key_F5}, K{CTRL_RETURN, KeyScope::Editor},
                K{Qt::CTRL | Qt::Key_Enter, KeyScope::Editor, false}},
       .run = [](W& w) { w.run_host()->run_code(); },
       .place = TOOLBAR,
       .look = {&ui::RUN_BUTTON, true}},
      {.id = "stop",
       .text = "⏹ 停止",
       .hint = "停止运行",
       .keys = {K{Qt::CTRL | Qt::Key_F2, KeyScope::Application}},
       .run = [](W& w) { w.run_host()->stop(); },
       .enabled = while_busy,
       .place = TOOLBAR,
       .look = {&ui::STOP_BUTTON, true}},
      {.id = "debug",
       .text = "🐞 调试",
       .hint = "一步一步地运行",
       .run = [](W& w) { w.run_host()->debug_code(); },
       .place = TOOLBAR,
       .look = {&ui::COMMON_BUTTON}},
      {.id = "step",
       .text = "⏭ 下一步",
       .hint = "运行这一句",
       .keys = {K{Qt::Key_F10}},
       .run = [](W& w) { w.run_host()->step(); },
       .enabled = while_paused,
       .shown = while_debugging,
       .place = TOOLBAR,
       .look = {&ui::COMMON_BUTTON}},
      {.id = "continue",
       .text = "⏩ 继续",
       .hint = "运行到下一个断点",
       .keys = {K{Qt::Key_F8}},
       .run = [](W& w) { w.run_host()->continue_run(); },
       .enabled = while_paused,
       .shown = while_debugging,
       .place = TOOLBAR,
       .look = {&ui::COMMON_BUTTON, false, 2, 10}},
      {.id = "save",
       .text = "💾 保存",
       .hint = "保存",
       .keys = {K{Qt::CTRL | Qt::Key_S}},
       .run = [](W& w) { w.files()->save_file(); },
       .place = TOOLBAR,
       .look = {&ui::COMMON_BUTTON},
       .tooltip_also = "save_as"},
      {.id = "new",
       .text = "📄 新建",
       .hint = "新建程序",
       .keys = {K{Qt::CTRL | Qt::Key_N}},
       .run = [](W& w) { w.files()->new_program(); },
       .place = TOOLBAR,
       .look = {&ui::COMMON_BUTTON}},
      {.id = "open",
       .text = "📂 打开",
       .hint = "打开",
       .keys = {K{Qt::CTRL | Qt::Key_O}},
       .run = [](W& w) { w.files()->open_file(); },
       .place = TOOLBAR,
       .look = {&ui::COMMON_BUTTON}},
      {.id = "examples",
       .text = "📖 示例",
       .hint = "看看示例程序",
       .run = [](W& w) { w.show_examples(); },
       .place = TOOLBAR,
       .look = {&ui::COMMON_BUTTON}},
      {.id = "changelog",
       .text = "📜 更新日志",
       .run = [](W& w) { w.show_changelog(); },
       .place = TOOLBAR,
       .look = {&ui::COMMON_BUTTON}},
      {.id = "save_as",
       .hint = "另存为",
       .keys = {K{Qt::CTRL | Qt::SHIFT | Qt::Key_S}},
       .run = [](W& w) { w.files()->save_file_as(); }},
      {.id = "reference", .keys = {K{Qt::Key_F1}}, .run = [](W& w) { w.show_reference(); }},
      {.id = "find", .keys = {K{Qt::CTRL | Qt::Key_F}}, .run = [](W& w) { w.find_bar()->open_find(); }},
      {.id = "replace", .keys = {K{Qt::CTRL | Qt::Key_H}}, .run = [](W& w) { w.find_bar()->open_replace(); }},
      {.id = "find_next", .keys = {K{Qt::Key_F3}}, .run = [](W& w) { w.find_bar()->find_next(); }},
      {.id = "find_previous",
       .keys = {K{Qt::SHIFT | Qt::Key_F3}},
       .run = [](W& w) { w.find_bar()->find_previous(); }},
      {.id = "go_to_line",
       .keys = {K{Qt::CTRL | Qt::Key_G}},
       .run = [](W& w) { ask_go_to_line(*w.code_editor()->editor(), w.root()); }},
      {.id = "toggle_comment",
       .keys = {K{Qt::CTRL | Qt::Key_Slash}},
       .run = [](W& w) { toggle_comments(*w.code_editor()->editor()); }},
      // Ctrl+= and Ctrl++ both, whichever the keyboard gives for the same key.
      {.id = "zoom_in",
       .keys = {K{Qt::CTRL | Qt::Key_Equal}, K{Qt::CTRL | Qt::Key_Plus, KeyScope::Window, false}},
       .run = [](W& w) { w.zoom()->zoom_in(); }},
      {.id = "zoom_out", .keys = {K{Qt::CTRL | Qt::Key_Minus}}, .run = [](W& w) { w.zoom()->zoom_out(); }},
      {.id = "zoom_reset", .keys = {K{Qt::CTRL | Qt::Key_0}}, .run = [](W& w) { w.zoom()->reset(); }},
      // Beside the toolkit's own Ctrl+Shift+Z.
      {.id = "redo",
       .keys = {K{Qt::CTRL | Qt::Key_Y, KeyScope::Editor}},
       .run = [](W& w) { w.code_editor()->redo(); }},
      {.id = "quick_exit",
       .text = "✖ 退出",
       .keys = {K{Qt::Key_Escape}},
       .run = [](W& w) { w.quick()->quick_exit(); },
       .enabled = in_quick_run,
       .place = CommandPlace::QuickRun,
       .look = {&ui::EXIT_BUTTON, true}},
  };
}

}  // namespace

std::span<const Command> commands() {
  static const std::vector<Command> table = make_commands();
  return table;
}

const Command& command(std::string_view id) {
  // Ids must be unique: with a duplicate, the first row wins and the later one cannot be reached
  // by name.
  for (const Command& c : commands())
    if (c.id == id) return c;
  // The length is passed along because a string_view need not end in a null character. qFatal does
  // not return, so no value is needed after it.
  qFatal("no command \"%.*s\"", int(id.size()), id.data());
}

// The null test comes first so that a missing condition, which means always, is not called.
bool is_enabled(const Command& c, const CommandState& state) { return !c.enabled || c.enabled(state); }

bool is_shown(const Command& c, const CommandState& state) { return !c.shown || c.shown(state); }

// NativeText follows the platform, for example with symbols for the modifiers on macOS, so the
// result is for display and not for comparing or storing.
QString key_name(const QKeySequence& key) { return key.toString(QKeySequence::NativeText); }

QString with_keys(const QString& label, const Command& c) {
  QStringList names;
  for (const CommandKey& k : c.keys)
    if (k.named) names << key_name(k.key);
  if (names.isEmpty()) return label;
  // Both values go in with one call to arg, so a "%2" inside the label would be left as it is
  // instead of being replaced by the keys.
  return QStringLiteral("%1 (%2)").arg(label, names.join(QStringLiteral(" / ")));
}

QString tooltip(const Command& c) {
  // Looks at the first character to find an empty hint, so a row's hint may be empty but not null.
  if (!*c.hint) return {};
  QString text = with_keys(QString::fromUtf8(c.hint), c);
  // For Save this adds the line of "save_as", giving "保存 (Ctrl+S)" and below it "另存为
  // (Ctrl+Shift+S)". The named command must exist, or command() ends the program, and it needs a
  // hint, or the tooltip ends in an empty line. Rows must not name each other in a circle, since
  // the recursion would not end.
  if (!c.tooltip_also.empty()) text += QLatin1Char('\n') + tooltip(command(c.tooltip_also));
  return text;
}

}  // namespace kiv::ide
