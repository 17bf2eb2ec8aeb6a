// Opening and saving program files from the toolbar and the project panel.
//
// There is no unsaved-changes tracking: loading replaces whatever the editor
// held. Failures show an error box with the failure's own message and leave
// the editor text and `current_file` as they were.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace kiv::ide {

class OutputPanel;
class ProgramDocument;

// The file dialogs' titles and filters, shared by open and save.
inline const QString OPEN_TITLE = QStringLiteral("打开 .ikv 文件");
inline const QString SAVE_TITLE = QStringLiteral("保存 .ikv 文件");
inline const QString FILE_FILTERS = QStringLiteral("KIV 程序 (*.ikv);;所有文件 (*.*)");

class FileActions : public QObject {
  Q_OBJECT
 public:
  FileActions(ProgramDocument* doc, OutputPanel* output, QWidget* dialog_owner, QObject* parent = nullptr);

 public slots:
  // Asks for a file, then loads it.
  void open_file();
  // Loads the file at `path` into the editor; does not run it.
  void load_ikv(const QString& path);
  // Writes the editor text to current_file, asking for a path when none.
  void save_file();

 private:
  QString ask_path(bool for_save) const;

  ProgramDocument* doc_;
  OutputPanel* output_;
  QPointer<QWidget> dialog_owner_;
};

}  // namespace kiv::ide
