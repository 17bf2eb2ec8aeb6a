// The picture beside a button's text. With libvips at build time any
// common format is read and scaled to exactly 48 x 48 pixels with a Lanczos
// filter; without it the toolkit's own loader reads PNG and GIF only and
// halves the picture by keeping every second pixel.
#pragma once

#include <QImage>
#include <QString>

namespace kiv::stage {

inline constexpr int BUTTON_IMAGE_SIDE = 48;

// Exactly one of the two is set.
struct ButtonImage {
  QImage image;
  QString error;
};

// Where a button's picture is looked up: an absolute path as it stands,
// otherwise relative to `base_folder` (to the working folder when empty).
QString button_image_path(const QString& image_path, const QString& base_folder);

// Loads the picture, or says why it cannot be shown. No side effects.
ButtonImage load_button_image(const QString& image_path, const QString& base_folder);

// Whether libvips was found when the program was built.
bool full_image_decoder_available();

}  // namespace kiv::stage
