// Moving a file to the desktop's trash (the freedesktop.org trash on Linux),
// so a deleted program can be restored.
#pragma once

#include <QString>

namespace kiv::ide {

struct TrashResult {
  enum class Outcome {
    Trashed,      // the file is in the trash
    Unavailable,  // no trash can take it; the file is untouched
    Failed,       // the file itself could not be moved (message says why)
  };
  Outcome outcome;
  QString message;
};

TrashResult move_to_trash(const QString& path);

}  // namespace kiv::ide
