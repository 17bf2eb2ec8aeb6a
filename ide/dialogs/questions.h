// What the main window asks the user about files: the file dialogs, whether
// to save changes before they would be lost, whether to restore a program
// found after a crash, and whether to open a GBK file.
//
// Each question is a function object, so a test can answer it without a
// modal dialog; `dialog_questions` gives the real dialogs.
#pragma once

#include <functional>

#include <QString>

class QWidget;

namespace kiv::ide {

// The file dialogs' titles and filters, shared by open and save.
inline const QString OPEN_TITLE = QStringLiteral("打开 .ikv 文件");
inline const QString SAVE_TITLE = QStringLiteral("保存 .ikv 文件");
inline const QString FILE_FILTERS = QStringLiteral("KIV 程序 (*.ikv);;所有文件 (*.*)");

// The title of the save and restore questions.
inline const QString QUESTION_TITLE = QStringLiteral("KIV");

enum class PathPurpose { Open, Save };
enum class SaveAnswer { Save, Discard, Cancel };
enum class RestoreAnswer { Restore, Discard };
enum class GbkAnswer { OpenAsGbk, Cancel };

struct Questions {
  // A path to open or to save to, the dialog starting in `folder`; empty
  // when the user cancelled.
  std::function<QString(PathPurpose, const QString& folder)> file_path;
  // Before the changes to the program called `name` would be lost.
  std::function<SaveAnswer(const QString& name)> save_changes;
  // A program left unsaved by an IDE that is gone: `name` is its file's
  // name or the untitled name, `path` its file's path (empty when none).
  std::function<RestoreAnswer(const QString& name, const QString& path)> restore;
  // A file to open is not UTF-8 but reads as GBK.
  std::function<GbkAnswer()> open_as_gbk;
};

// The questions as dialogs owned by `owner`.
Questions dialog_questions(QWidget* owner);

// The question texts, as the dialogs show them.
QString save_question_text(const QString& name);
QString restore_question_text(const QString& name);
inline const QString GBK_QUESTION_TEXT =
    QStringLiteral("这个文件不是 UTF-8 编码，可能是 GBK（简体中文 Windows 常用）。按 GBK 打开吗？保存时会存成 UTF-8。");

}  // namespace kiv::ide
