/*
 * Keeps a session's unsaved text and its lock as two files that share one id, and judges by the
 * lock whether the text is abandoned. A slot takes its lock at the first write and holds it until
 * close, even while its record is removed and written again. claim_orphans tries the lock of each
 * record it lists and hands out the claimed ones still locked, so another IDE cannot offer them at
 * the same time.
 */
#include "ide/recovery/recovery_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>

namespace kiv::ide {

namespace {

// For example, "a1.kivrec" loses its last 7 characters and becomes "a1.lock".
QString lock_path_of(const QString& record_path) { return record_path.chopped(RECOVERY_SUFFIX.size()) + LOCK_SUFFIX; }

std::optional<Orphan> claim(const QString& record_path) {
  std::shared_ptr<SessionLock> lock = SessionLock::take(lock_path_of(record_path));
  if (!lock) return std::nullopt;  // its IDE is running
  if (!QFileInfo::exists(record_path)) {
    // Its IDE ended normally between the listing and the lock.
    QFile::remove(lock->path());
    return std::nullopt;
  }
  std::optional<RecoveryRecord> record = read_recovery_record(record_path);
  // An unreadable record stays on disk; its lock is released on return.
  if (!record) return std::nullopt;
  return Orphan{record_path, std::move(*record), std::move(lock)};
}

// An IDE that saved its text and then crashed leaves its lock file alone.
void remove_lone_locks(const QDir& folder) {
  for (const QFileInfo& f : folder.entryInfoList({QStringLiteral("*") + LOCK_SUFFIX}, QDir::Files)) {
    const QString record_path = f.absoluteFilePath().chopped(LOCK_SUFFIX.size()) + RECOVERY_SUFFIX;
    if (QFileInfo::exists(record_path)) continue;
    // A running IDE may hold a lock with no record beside it, so only a lock that can be taken is
    // deleted.
    if (std::unique_ptr<SessionLock> lock = SessionLock::take(f.absoluteFilePath())) QFile::remove(lock->path());
  }
}

}  // namespace

QString recovery_folder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/kiv/recovery");
}

RecoverySlot::RecoverySlot(QString folder) : folder_(std::move(folder)) {
  const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
  record_path_ = QDir(folder_).filePath(id + RECOVERY_SUFFIX);
  lock_path_ = QDir(folder_).filePath(id + LOCK_SUFFIX);
}

// The lock comes first: a recovery file without a held lock would be taken
// for an orphan by the next IDE that starts.
QString RecoverySlot::write(const RecoveryRecord& record) {
  if (!lock_) {
    if (!QDir().mkpath(folder_)) return QStringLiteral("无法创建文件夹: ") + folder_;
    QString error;
    lock_ = SessionLock::take(lock_path_, &error);
    if (!lock_) return error;
  }
  return write_recovery_record(record_path_, record);
}

void RecoverySlot::remove() { QFile::remove(record_path_); }

void RecoverySlot::close() {
  remove();
  if (!lock_) return;
  // The file goes while the lock is still held; after the release, another IDE could have locked
  // it already.
  QFile::remove(lock_path_);
  lock_.reset();
}

std::vector<Orphan> claim_orphans(const QString& folder) {
  const QDir dir(folder);
  std::vector<Orphan> orphans;
  // QDir::Time alone would put the newest first.
  const QFileInfoList files =
      dir.entryInfoList({QStringLiteral("*") + RECOVERY_SUFFIX}, QDir::Files, QDir::Time | QDir::Reversed);
  for (const QFileInfo& f : files)
    if (std::optional<Orphan> o = claim(f.absoluteFilePath())) orphans.push_back(std::move(*o));
  remove_lone_locks(dir);
  return orphans;
}

void delete_orphan(Orphan& orphan) {
  const QFileInfo record(orphan.record_path);
  QDir folder = record.dir();
  // The pattern needs a further dot after the full name, so "a1.kivrec.x" matches but "a1.kivrec"
  // does not.
  for (const QString& partial : folder.entryList({record.fileName() + QStringLiteral(".*")}, QDir::Files))
    folder.remove(partial);
  QFile::remove(orphan.record_path);
  if (orphan.lock) QFile::remove(orphan.lock->path());
  orphan.lock.reset();
}

}  // namespace kiv::ide
