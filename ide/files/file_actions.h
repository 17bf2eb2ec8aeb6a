// Opening and saving program files from the toolbar, the keys and the
// project panel, and starting a new program.
//
// Unsaved changes are never lost silently: before the editor text would be
// replaced, the user is asked whether to save it first (`may_discard`).
// Failures show an error box with the failure's own message and leave the
// editor text and `current_file` as they were.
#pragma once

#include <functional>
#include <optional>

#include <QObject>
#include <QPointer>
#include <QString>

#include "ide/dialogs/questions.h"
#include "ide/files/program_file.h"

class QWidget;

namespace kiv::ide {

class OutputPanel;
class ProgramDocument;

// The text of a new program (Ctrl+N).
inline const QString NEW_PROGRAM_TEXT = QStringLiteral("/being/\n");

class FileActions : public QObject {
  Q_OBJECT
 public:
  FileActions(ProgramDocument* doc, OutputPanel* output, QWidget* dialog_owner, QObject* parent = nullptr);

  // The questions this asks; tests answer them.
  Questions& questions() { return questions_; }
  // Where the file dialogs start: the project panel's folder.
  void set_dialog_folder(std::function<QString()> folder) { dialog_folder_ = std::move(folder); }

  // Whether the editor text may be replaced or lost: true when it holds no
  // unsaved changes, or the user saved them or chose not to; false when the
  // user cancelled or the save did not happen.
  bool may_discard();

  // Puts a text recovered after a crash into the editor as unsaved changes
  // of `file` (or of no file), leaving the file on disk as it is. False when
  // the user kept the editor's own unsaved text.
  bool restore(const QString& text, const std::optional<QString>& file);

 public slots:
  // Asks for a file, then loads it.
  void open_file();
  // Loads the file at `path` into the editor; does not run it.
  void load_ikv(const QString& path);
  // Loads it only when that needs no question or box (a readable UTF-8
  // file, no unsaved changes in the way); false when nothing was loaded.
  // Start-up loads this way before its window exists and leaves the rest
  // to load_ikv once the window is shown.
  bool load_ikv_without_asking(const QString& path);
  // Writes the editor text to current_file, asking for a path when none;
  // false when nothing was written.
  bool save_file();
  // Asks for a path, then writes the editor text there.
  bool save_file_as();
  // Starts a new unnamed program.
  void new_program();
  // Starts a new unnamed program holding `text` (an example, say), saved
  // nowhere.
  void new_program_holding(const QString& text);

 signals:
  // The user chose to throw the unsaved changes away.
  void changesDiscarded();
  // Another program (a file, or a new one) took the editor's place.
  void programReplaced();

 private:
  bool write_to(const QString& path);
  // The file's text, once the user agreed to how it is read; nothing (after
  // a notice, a box or the user's refusal) otherwise.
  std::optional<ProgramText> read_for_editor(const QString& path);
  void put_into_editor(const QString& path, const ProgramText& read);
  QString ask_path(PathPurpose purpose);

  ProgramDocument* doc_;
  OutputPanel* output_;
  QPointer<QWidget> dialog_owner_;
  Questions questions_;
  std::function<QString()> dialog_folder_;
};

}  // namespace kiv::ide
