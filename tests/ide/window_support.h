// Helpers for the tests of the whole main window: the window shown as a
// learner meets it (ShownWindow), typing, and answering its questions from
// a script instead of modal dialogs.
#pragma once

#include <QApplication>
#include <QList>
#include <QPushButton>
#include <QSize>
#include <QStringList>
#include <QTest>

#include "ide/dialogs/questions.h"
#include "ide/editor/code_editor.h"
#include "ide/files/file_actions.h"
#include "ide/main_window.h"
#include "ide/toolbar.h"
#include "settings_apart.h"
#include "stage/run_host.h"

namespace kiv::test {

// Shows the window at `size` as the active window, so its keys work.
inline void show_active(ide::MainWindow& ed, QSize size = {900, 650}) {
  ed.root()->resize(size);
  ed.root()->show();
  QApplication::setActiveWindow(ed.root());
  QVERIFY(QTest::qWaitForWindowActive(ed.root()));
  QTRY_COMPARE(ed.root()->size(), size);
}

inline void wait_until_idle(ide::MainWindow& ed) { QTRY_VERIFY_WITH_TIMEOUT(!ed.run_host()->running(), 10000); }

// The main window as a learner meets it: shown as the active window, with
// the welcome program's run (when it opens without a file) finished.
struct ShownWindow : ide::MainWindow {
  explicit ShownWindow(const QString& program_file = QString(), const QString& settings_path = QString(),
                       QSize size = {900, 650})
      : ide::MainWindow(program_file, settings_path) {
    show_active(*this, size);
    wait_until_idle(*this);
  }
};

// Types `text` (ASCII, "\n" for Return) at the end of the editor text, as
// the user does.
inline void type_at_end(ide::MainWindow& ed, const QString& text) {
  ide::EditorView* editor = ed.code_editor()->editor();
  editor->moveCursor(QTextCursor::End);
  const QStringList lines = text.split(QLatin1Char('\n'));
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (i > 0) QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClicks(editor, lines[i]);
  }
}

inline QPushButton* toolbar_button(ide::MainWindow& ed, const QString& text) {
  for (QPushButton* b : ed.toolbar()->findChildren<QPushButton*>())
    if (b->text() == text) return b;
  return nullptr;
}

// Answers the window's questions in order from the lists, and records what
// was asked. A question beyond its list is answered with "取消" (or
// cancelled) and recorded all the same, so the test sees it.
struct ScriptedQuestions {
  QList<ide::SaveAnswer> save_answers;
  QStringList paths;  // file dialog answers; "" cancels
  QList<ide::RestoreAnswer> restore_answers;

  QStringList saves_asked;  // the names in the save question
  QList<ide::PathPurpose> paths_asked;
  QStringList folders_asked;   // where each file dialog started
  QStringList restores_asked;  // "name|path"

  void install(ide::MainWindow& ed) {
    ide::Questions& q = ed.files()->questions();
    q.save_changes = [this](const QString& name) {
      saves_asked << name;
      return save_answers.isEmpty() ? ide::SaveAnswer::Cancel : save_answers.takeFirst();
    };
    q.file_path = [this](ide::PathPurpose purpose, const QString& folder) {
      paths_asked << purpose;
      folders_asked << folder;
      return paths.isEmpty() ? QString() : paths.takeFirst();
    };
    q.restore = [this](const QString& name, const QString& path) {
      restores_asked << name + QLatin1Char('|') + path;
      return restore_answers.isEmpty() ? ide::RestoreAnswer::Restore : restore_answers.takeFirst();
    };
  }
};

}  // namespace kiv::test
