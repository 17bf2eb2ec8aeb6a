/*
 * Removes earlier copies of a path before prepending it, then trims from the old end.
 */
#include "ide/settings/recent_files.h"

namespace kiv::ide {

QStringList with_recent_file(QStringList list, const QString& path) {
  list.removeAll(path);
  list.prepend(path);
  while (list.size() > MAX_RECENT_FILES) list.removeLast();
  return list;
}

}  // namespace kiv::ide
