// The recovery folder, $XDG_DATA_HOME/kiv/recovery (by default
// ~/.local/share/kiv/recovery). Each running IDE that has unsaved text keeps
// "<id>.kivrec" there, and holds the session lock on "<id>.lock" from
// before its first write until it ends. A recovery file whose lock can be
// taken belongs to an IDE that is no longer running: an orphan.
#pragma once

#include <memory>
#include <vector>

#include <QString>

#include "ide/recovery/recovery_record.h"
#include "ide/recovery/session_lock.h"

namespace kiv::ide {

inline const QString RECOVERY_SUFFIX = QStringLiteral(".kivrec");
inline const QString LOCK_SUFFIX = QStringLiteral(".lock");

QString recovery_folder();

// One IDE's own recovery file, under a name no other IDE uses. Not safe to
// share between threads: the IDE uses it from its writer only.
class RecoverySlot {
 public:
  explicit RecoverySlot(QString folder);

  const QString& record_path() const { return record_path_; }

  // Creates the folder and takes the lock when not done yet, then writes;
  // the failure's message, or empty.
  QString write(const RecoveryRecord& record);
  // Removes the recovery file; the lock stays.
  void remove();
  // Removes the recovery file and the lock file, and releases the lock.
  void close();

 private:
  QString folder_;
  QString record_path_;
  QString lock_path_;
  std::unique_ptr<SessionLock> lock_;
};

// A recovery file of an IDE that is gone, claimed by this IDE: its lock is
// held until the orphan is deleted or the last copy of it is dropped.
struct Orphan {
  QString record_path;
  RecoveryRecord record;
  std::shared_ptr<SessionLock> lock;
};

// Every orphan in `folder`, oldest first. Files that cannot be read as a
// record are left alone.
std::vector<Orphan> claim_orphans(const QString& folder);

// Deletes the orphan's files (a temporary file of a write it did not finish
// too) and releases its lock.
void delete_orphan(Orphan& orphan);

}  // namespace kiv::ide
