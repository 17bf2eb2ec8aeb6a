#include <dlfcn.h>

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

DecodeFn load_module() {
  for (const std::string& path : module_candidates(MODULE_NAME, BUILD_PATH)) {
    // Kept loaded for the life of the process.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) continue;
    if (auto fn = reinterpret_cast<DecodeFn>(dlsym(handle, "kiv_vips_decode_fitted"))) return fn;
    dlclose(handle);
  }
  return nullptr;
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
  decode(path.c_str(), side, &out);
  return true;
}

}  // namespace kiv::stage
