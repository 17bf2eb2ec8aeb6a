#include "ide/project/user_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace kiv::ide {

namespace {

// Copies the files under `from` into `to`, sub-folders included. A file
// that cannot be copied is left out: the copy is a convenience.
void copy_tree(const QString& from, const QString& to) {
  const QDir source(from);
  QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString file = it.next();
    const QString target = QDir(to).filePath(source.relativeFilePath(file));
    QDir().mkpath(QFileInfo(target).path());
    // An installed example is read-only; the child's copy is theirs to change.
    if (!QFileInfo::exists(target) && QFile::copy(file, target))
      QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
  }
}

}  // namespace

QString user_programs_folder() { return QDir(QDir::homePath()).filePath(QStringLiteral("KIV")); }

QString prepare_user_folder(const QString& examples) {
  const QString folder = user_programs_folder();
  if (!QDir().mkpath(folder)) return QDir::homePath();
  const QString copy = QDir(folder).filePath(EXAMPLES_COPY_NAME);
  if (!QFileInfo::exists(copy) && QFileInfo(examples).isDir() && QDir().mkpath(copy)) copy_tree(examples, copy);
  return folder;
}

}  // namespace kiv::ide
