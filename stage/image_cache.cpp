/*
 * Looks a picture up by its full path and decodes the file again once its modification time or
 * size no longer matches the kept entry.
 */
#include "stage/image_cache.h"

#include <QFileInfo>

#include "stage/button_image.h"

namespace kiv::stage {

namespace {

ImageCache::Entry load(const QString& image_path, const QString& base_folder) {
  const ButtonImage loaded = load_button_image(image_path, base_folder);
  return {loaded.image.isNull() ? QPixmap() : QPixmap::fromImage(loaded.image), loaded.error};
}

}  // namespace

ImageCache::Entry ImageCache::get(const QString& image_path, const QString& base_folder) {
  const QString full = button_image_path(image_path, base_folder);
  const QFileInfo info(full);
  if (!info.exists()) {
    // Nothing is kept for a missing file, so one that appears later is loaded at the next call.
    entries_.remove(full);
    return load(image_path, base_folder);
  }
  auto it = entries_.constFind(full);
  if (it != entries_.constEnd() && it->modified == info.lastModified() && it->size == info.size()) return it->entry;

  Entry entry = load(image_path, base_folder);
  // A full cache is emptied as a whole, so no order of use has to be tracked.
  if (entries_.size() >= MAX_ENTRIES) entries_.clear();
  entries_.insert(full, Kept{info.lastModified(), info.size(), entry});
  return entry;
}

}  // namespace kiv::stage
