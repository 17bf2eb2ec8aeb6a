#include "stage/music_device.h"

#include <dlfcn.h>

#include <cstdio>
#include <string>

#include "core/libs/app_folder.h"
#include "stage/mci.h"

namespace kiv::stage {

namespace {

constexpr const char* MODULE_NAME = "libkiv_music.so";

#ifdef KIV_MUSIC_MODULE
constexpr const char* BUILD_PATH = KIV_MUSIC_MODULE;
#else
constexpr const char* BUILD_PATH = nullptr;
#endif

MusicDeviceFn& linked_device() {
  static MusicDeviceFn device = nullptr;
  return device;
}

MusicDeviceFn load_module() {
  std::string failures;
  for (const std::string& path : module_candidates(MODULE_NAME, BUILD_PATH)) {
    // Kept loaded for the life of the process: its players outlive every run.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      if (const char* why = dlerror()) failures += std::string("\n  ") + why;
      continue;
    }
    if (auto device = reinterpret_cast<MusicDeviceFn>(dlsym(handle, "kiv_music_run"))) return device;
    dlclose(handle);
  }
  std::fprintf(stderr, "kiv: the music device %s could not be loaded%s\n", MODULE_NAME, failures.c_str());
  return nullptr;
}

MusicDeviceFn device() {
  if (linked_device()) return linked_device();
  static const MusicDeviceFn loaded = load_module();
  return loaded;
}

}  // namespace

int run_on_music_device(const MciCommand& command) {
  const MusicDeviceFn run = device();
  return run ? run(command) : MCIERR_HARDWARE;
}

void link_music_device(MusicDeviceFn device) { linked_device() = device; }

}  // namespace kiv::stage
