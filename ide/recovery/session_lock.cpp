#include "ide/recovery/session_lock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

namespace kiv::ide {

namespace {

// Whether `fd` is still the file at `path`: whoever held the lock before
// may have deleted the file after we opened it, and a lock on a deleted
// file guards nothing.
bool still_at_path(int fd, const QByteArray& path) {
  struct stat open_file {
  }, at_path{};
  return fstat(fd, &open_file) == 0 && stat(path.constData(), &at_path) == 0 && open_file.st_dev == at_path.st_dev &&
         open_file.st_ino == at_path.st_ino;
}

}  // namespace

// flock, not fcntl: its lock belongs to the open file, so a second open in
// the same process is refused too, and closing another descriptor of the
// file does not drop it. A file deleted between our open and our lock is
// opened again: the next one at its path is the one that counts.
std::unique_ptr<SessionLock> SessionLock::take(const QString& path, QString* error) {
  const QByteArray native = QFile::encodeName(path);
  constexpr int ATTEMPTS = 3;
  for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
    const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (error) *error = QString::fromLocal8Bit(std::strerror(errno)) + QStringLiteral(": ") + path;
      return nullptr;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      ::close(fd);
      break;
    }
    if (still_at_path(fd, native)) return std::unique_ptr<SessionLock>(new SessionLock(path, fd));
    ::close(fd);
  }
  if (error) *error = QStringLiteral("无法锁定: ") + path;
  return nullptr;
}

SessionLock::~SessionLock() { ::close(fd_); }

}  // namespace kiv::ide
