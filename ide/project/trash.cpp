#include "ide/project/trash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace kiv::ide {

namespace {

// Where no trash folder can be set up, Qt 6.4 still reports success, having
// filed the file under "files/" of the working folder with a relative path.
// Putting it back keeps the promise that a deleted file can be restored.
void undo_stray_trash(const QString& stray, const QString& original) {
  QFile::rename(stray, original);
  const QFileInfo files(stray);
  const QString info_dir = files.dir().absoluteFilePath(QStringLiteral("../info"));
  QFile::remove(QDir(info_dir).filePath(files.fileName() + QStringLiteral(".trashinfo")));
  QDir().rmdir(info_dir);
  QDir().rmdir(files.dir().absolutePath());
}

}  // namespace

TrashResult move_to_trash(const QString& path) {
  // The home trash lives in the user's data folder, which a fresh account
  // may not have yet.
  QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
  QFile file(path);
  if (!file.moveToTrash()) {
    if (QFileInfo(path).exists()) return {TrashResult::Outcome::Unavailable, file.errorString()};
    return {TrashResult::Outcome::Failed, file.errorString()};
  }
  if (QFileInfo(file.fileName()).isRelative()) {
    undo_stray_trash(file.fileName(), path);
    if (!QFileInfo::exists(path))
      return {TrashResult::Outcome::Failed,
              QStringLiteral("文件被移到了 %1").arg(QFileInfo(file.fileName()).absoluteFilePath())};
    return {TrashResult::Outcome::Unavailable, {}};
  }
  return {TrashResult::Outcome::Trashed, {}};
}

}  // namespace kiv::ide
