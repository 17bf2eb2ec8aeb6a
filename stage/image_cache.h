// Button pictures kept between drawings: a moving stage redraws every
// visible button 60 times a second, and decoding a file each time would not
// fit in a frame. A kept result is used only while its file is unchanged (same
// size and modification time), so every drawing gives the picture or the
// message a fresh load would give. Interface thread only.
#pragma once

#include <QDateTime>
#include <QHash>
#include <QPixmap>
#include <QString>

namespace kiv::stage {

class ImageCache {
 public:
  // Exactly one of the two is set.
  struct Entry {
    QPixmap pixmap;
    QString error;
  };

  Entry get(const QString& image_path, const QString& base_folder);
  void clear() { entries_.clear(); }

  // More distinct pictures than a stage can sensibly show: start afresh.
  static constexpr int MAX_ENTRIES = 256;

 private:
  struct Kept {
    QDateTime modified;
    qint64 size = 0;
    Entry entry;
  };
  QHash<QString, Kept> entries_;
};

}  // namespace kiv::stage
