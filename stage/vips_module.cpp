/*
 * Loads the decoder module once, on the first call to either public function, and keeps the
 * resulting pointer, null included, for the life of the process. A failed load is therefore not
 * tried again.
 */
#include <string>
#include <vector>

#include "core/libs/app_folder.h"
#include "stage/vips_decoder.h"

namespace kiv::stage {

namespace {

using DecodeFn = void (*)(const char*, int, FittedPixels*);

constexpr const char* MODULE_NAME = "libkiv_vips.so";

#ifdef KIV_VIPS_MODULE
constexpr const char* BUILD_PATH = KIV_VIPS_MODULE;
#else
constexpr const char* BUILD_PATH = nullptr;
#endif

// Without libvips the toolkit's own loader reads the pictures it can.
DecodeFn load_module() {
  std::string failures;
  return reinterpret_cast<DecodeFn>(
      load_module_entry(MODULE_NAME, BUILD_PATH, "kiv_vips_decode_fitted", false, failures));
}

DecodeFn module_decoder() {
  static const DecodeFn decode = load_module();
  return decode;
}

}  // namespace

bool vips_module_available() { return module_decoder() != nullptr; }

bool decode_fitted_with_module(const std::string& path, int side, FittedPixels& out) {
  const DecodeFn decode = module_decoder();
  if (!decode) return false;
  // True means only that the decoder ran; a picture it could not decode shows in out.error_kind.
  decode(path.c_str(), side, &out);
  return true;
}

}  // namespace kiv::stage
