// The command table and the keys made from it: every key of every row,
// pressed where its scope says, starts its own command and no other, and
// only while the command is enabled; a new row that takes a key another
// row already has, or names a missing command, fails here.
#include <set>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "ide/commands.h"
#include "ide/key_bindings.h"

using namespace kiv;
using ide::Command;
using ide::CommandState;
using ide::KeyScope;

Q_DECLARE_METATYPE(QKeySequence)
Q_DECLARE_METATYPE(ide::KeyScope)

namespace {

CommandState state_named(const QString& name) {
  CommandState s;
  s.busy = name.contains("busy");
  s.debugging = name.contains("debugging") || name.contains("paused");
  s.paused = name.contains("paused");
  s.quick_run = name.contains("quick");
  return s;
}

const QStringList STATES = {"idle", "busy", "busy debugging", "busy paused", "quick", "quick busy"};

// A window with the table's keys: a text like the program's and a field
// beside it.
struct Keyed {
  QWidget window;
  QPlainTextEdit* editor = new QPlainTextEdit(&window);
  QLineEdit* beside = new QLineEdit(&window);
  QStringList ran;
  ide::KeyBindings keys{&window, editor, [this](const Command& c) { ran << QString::fromUtf8(c.id); }};

  Keyed() {
    auto* column = new QVBoxLayout(&window);
    column->addWidget(editor);
    column->addWidget(beside);
    window.show();
    QApplication::setActiveWindow(&window);
  }
};

// Whether `target` takes `key` for itself before any shortcut sees it, as a
// text widget takes the platform's own editing keys (Ctrl+Y redoes on some).
bool taken_by(QWidget* target, const QKeySequence& key) {
  const QKeyCombination k = key[0];
  QKeyEvent override(QEvent::ShortcutOverride, k.key(), k.keyboardModifiers());
  override.ignore();
  QApplication::sendEvent(target, &override);
  return override.isAccepted();
}

void press(QWidget* target, const QKeySequence& key) {
  const QKeyCombination k = key[0];
  QTest::keyClick(target, k.key(), k.keyboardModifiers());
}

}  // namespace

class CommandsTest : public QObject {
  Q_OBJECT
 private slots:
  void rowsAreWhole();
  void noKeyBelongsToTwoCommands();
  void eachKeyRunsItsCommandWhileEnabled_data();
  void eachKeyRunsItsCommandWhileEnabled();
  void editorKeysWorkOnlyInTheEditor();
};

void CommandsTest::rowsAreWhole() {
  std::set<std::string_view> ids;
  for (const Command& c : ide::commands()) {
    const QString id = QString::fromUtf8(c.id);
    QVERIFY2(ids.insert(c.id).second, qPrintable(id));
    QVERIFY2(c.run, qPrintable(id));
    if (c.place != ide::CommandPlace::None) QVERIFY2(*c.text && c.look.colors, qPrintable(id));
    QVERIFY2(c.tooltip_also != c.id, qPrintable(id));
  }
  for (const Command& c : ide::commands())
    if (!c.tooltip_also.empty()) QVERIFY2(ids.count(c.tooltip_also), qPrintable(QString::fromUtf8(c.tooltip_also)));
}

// Two shortcuts for one key in reach at once answer neither.
void CommandsTest::noKeyBelongsToTwoCommands() {
  QSet<QString> seen;
  for (const Command& c : ide::commands())
    for (const ide::CommandKey& k : c.keys) {
      const QString name = k.key.toString();
      QVERIFY2(!seen.contains(name), qPrintable(name));
      seen.insert(name);
    }
}

void CommandsTest::eachKeyRunsItsCommandWhileEnabled_data() {
  QTest::addColumn<QKeySequence>("key");
  QTest::addColumn<KeyScope>("scope");
  QTest::addColumn<QString>("state");
  QTest::addColumn<QString>("expected");  // "" when the key does nothing
  for (const Command& c : ide::commands())
    for (const ide::CommandKey& k : c.keys)
      for (const QString& state : STATES) {
        const bool on = ide::is_enabled(c, state_named(state));
        QTest::addRow("%s %s, %s", c.id.data(), qPrintable(k.key.toString()), qPrintable(state))
            << k.key << k.scope << state << (on ? QString::fromUtf8(c.id) : QString());
      }
}

void CommandsTest::eachKeyRunsItsCommandWhileEnabled() {
  QFETCH(QKeySequence, key);
  QFETCH(KeyScope, scope);
  QFETCH(QString, state);
  QFETCH(QString, expected);
  Keyed w;
  QVERIFY(QTest::qWaitForWindowActive(&w.window));
  w.keys.show_state(state_named(state));
  w.editor->setFocus();
  if (taken_by(w.editor, key)) QSKIP("the text widget takes this key itself on this platform");
  press(w.editor, key);
  QCOMPARE(w.ran, expected.isEmpty() ? QStringList() : QStringList{expected});
  if (scope != KeyScope::Application) return;
  // Stop reaches the run from a dialog of the program as well.
  QWidget dialog;
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  press(&dialog, key);
  QCOMPARE(w.ran, expected.isEmpty() ? QStringList() : (QStringList{expected, expected}));
}

void CommandsTest::editorKeysWorkOnlyInTheEditor() {
  Keyed w;
  QVERIFY(QTest::qWaitForWindowActive(&w.window));
  w.beside->setFocus();
  for (const Command& c : ide::commands())
    for (const ide::CommandKey& k : c.keys)
      if (k.scope == KeyScope::Editor) press(w.beside, k.key);
  QCOMPARE(w.ran, QStringList());
}

QTEST_MAIN(CommandsTest)
#include "commands_test.moc"
