// The list of recently opened or saved program files, newest first.
#pragma once

#include <QStringList>

namespace kiv::ide {

inline constexpr int MAX_RECENT_FILES = 10;

// `list` with `path` moved (or added) to the front, at most MAX_RECENT_FILES
// long.
QStringList with_recent_file(QStringList list, const QString& path);

}  // namespace kiv::ide
