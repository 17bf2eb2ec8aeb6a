// A lock that lasts exactly as long as the process holding it: the kernel
// releases it when the process ends, however it ends, so a lock that can be
// taken tells soundly that its owner is gone, even if another process has
// since been given the owner's id.
#pragma once

#include <memory>

#include <QString>

namespace kiv::ide {

class SessionLock {
 public:
  // Takes the lock on the file at `path`, creating the file; nothing when
  // someone holds it, or when the file cannot be opened (`error` says why).
  static std::unique_ptr<SessionLock> take(const QString& path, QString* error = nullptr);

  SessionLock(const SessionLock&) = delete;
  SessionLock& operator=(const SessionLock&) = delete;
  // Releases the lock; the file stays.
  ~SessionLock();

  const QString& path() const { return path_; }

 private:
  SessionLock(QString path, int fd) : path_(std::move(path)), fd_(fd) {}

  QString path_;
  int fd_;
};

}  // namespace kiv::ide
