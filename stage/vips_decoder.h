// Button pictures through libvips: any common format, scaled to an exact
// square. Kept apart from the toolkit, whose keywords clash with the glib
// headers libvips brings in, so this unit deals in plain types only.
//
// It is built as a module of its own (libkiv_vips.so) that the IDE loads the
// first time it draws a picture: libvips brings about a hundred libraries,
// and loading them at start-up would cost the window a visible moment.
#pragma once

#include <string>
#include <vector>

namespace kiv::stage {

struct FittedPixels {
  int width = 0;
  int height = 0;
  int bands = 0;                    // 1 grey, 3 RGB, 4 RGBA; 8 bits each
  std::vector<unsigned char> data;  // rows packed, width * bands bytes each
  std::string error_kind;           // empty on success
  std::string error_detail;
};

// Decodes the file, turns any pixel format other than 8-bit grey, RGB and
// RGBA into RGBA, and scales it to side x side with a Lanczos filter,
// whatever its aspect ratio.
FittedPixels decode_fitted(const std::string& path, int side);

// The same, through the module: false when the module cannot be loaded (not
// built, or libvips not installed), in which case `out` is untouched.
bool decode_fitted_with_module(const std::string& path, int side, FittedPixels& out);
bool vips_module_available();

}  // namespace kiv::stage
