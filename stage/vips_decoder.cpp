#include "stage/vips_decoder.h"

#include <algorithm>
#include <exception>

#include <glib.h>
#include <vips/vips8>

namespace kiv::stage {

namespace {

using vips::VImage;

// libvips keeps its own cache of loads by file name, which would hand back
// a picture after its file changed; the stage keeps decoded pictures itself.
bool vips_started() {
  static const bool ok = [] {
    if (vips_init("kiv") != 0) return false;
    vips_cache_set_max(0);
    return true;
  }();
  return ok;
}

// libvips reports over several lines; a message line of the stage has one.
std::string one_line(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') {
      if (!out.empty() && out.back() != ' ') out += "; ";
    } else {
      out += c;
    }
  }
  while (!out.empty() && (out.back() == ' ' || out.back() == ';')) out.pop_back();
  return out;
}

bool displayable(const VImage& img) {
  const int bands = img.bands();
  return img.format() == VIPS_FORMAT_UCHAR && (bands == 1 || bands == 3 || bands == 4);
}

VImage to_rgba(VImage img) {
  img = img.colourspace(VIPS_INTERPRETATION_sRGB);
  if (img.format() != VIPS_FORMAT_UCHAR) img = img.cast(VIPS_FORMAT_UCHAR);
  if (img.bands() > 4) img = img.extract_band(0, VImage::option()->set("n", 4));
  if (img.bands() == 3) img = img.bandjoin_const({255});
  return img;
}

// Premultiplied while resampling, so transparent pixels lend no colour.
VImage lanczos_to(VImage img, int side) {
  const bool alpha = img.bands() == 4;
  if (alpha) img = img.premultiply();
  img = img.resize(
      static_cast<double>(side) / img.width(),
      VImage::option()->set("vscale", static_cast<double>(side) / img.height())->set("kernel", VIPS_KERNEL_LANCZOS3));
  if (alpha) img = img.unpremultiply();
  if (img.format() != VIPS_FORMAT_UCHAR) img = img.cast(VIPS_FORMAT_UCHAR);
  // The scale factors can round a side to one pixel more or less.
  if (img.width() != side || img.height() != side) {
    img = img.embed(0, 0, std::max(side, img.width()), std::max(side, img.height()),
                    VImage::option()->set("extend", VIPS_EXTEND_COPY));
    img = img.extract_area(0, 0, side, side);
  }
  return img;
}

FittedPixels failure(std::string kind, const std::string& detail) {
  FittedPixels out;
  out.error_kind = std::move(kind);
  out.error_detail = one_line(detail);
  return out;
}

}  // namespace

FittedPixels decode_fitted(const std::string& path, int side) {
  if (!vips_started()) return failure("VError", vips_error_buffer());
  try {
    VImage img = VImage::new_from_file(path.c_str());
    if (!displayable(img)) img = to_rgba(img);
    img = lanczos_to(img, side);
    size_t size = 0;
    void* mem = img.write_to_memory(&size);
    FittedPixels out;
    out.width = img.width();
    out.height = img.height();
    out.bands = img.bands();
    out.data.assign(static_cast<unsigned char*>(mem), static_cast<unsigned char*>(mem) + size);
    g_free(mem);
    return out;
  } catch (const vips::VError& e) {
    vips_error_clear();
    return failure("VError", e.what());
  } catch (const std::exception& e) {
    return failure("Error", e.what());
  }
}

}  // namespace kiv::stage

// The module's one entry point, looked up by name after loading.
extern "C" __attribute__((visibility("default"))) void kiv_vips_decode_fitted(const char* path, int side,
                                                                              kiv::stage::FittedPixels* out) {
  *out = kiv::stage::decode_fitted(path, side);
}
