#include <dlfcn.h>

#include <string>
#include <vector>

#include "core/libs/app_folder.h"
#include "stage/vips_decoder.h"

namespace kiv::stage {

namespace {

using DecodeFn = void (*)(const char*, int, FittedPixels*);

constexpr const char* MODULE_NAME = "libkiv_vips.so";

// An installed program keeps the module in lib/kiv beside its bin folder; a
// build keeps it beside the programs, or where the build put it.
std::vector<std::string> module_candidates() {
  const std::string exe = executable_folder();
  std::vector<std::string> paths;
  if (!exe.empty()) {
    paths.push_back(exe + "/../lib/kiv/" + MODULE_NAME);
    paths.push_back(exe + "/" + MODULE_NAME);
  }
#ifdef KIV_VIPS_MODULE
  paths.push_back(KIV_VIPS_MODULE);
#endif
  return paths;
}

DecodeFn load_module() {
  for (const std::string& path : module_candidates()) {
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
