/*
 * Each call picks the device function afresh: one linked into the program wins, otherwise the
 * module's entry point serves, and with neither the command ends as MCIERR_HARDWARE.
 */
#include "stage/music_device.h"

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

// A local static, so a static initialiser in another file can link its device before main.
MusicDeviceFn& linked_device() {
  static MusicDeviceFn device = nullptr;
  return device;
}

// Its players outlive every run.
MusicDeviceFn load_module() {
  std::string failures;
  if (auto device =
          reinterpret_cast<MusicDeviceFn>(load_module_entry(MODULE_NAME, BUILD_PATH, "kiv_music_run", false, failures)))
    return device;
  std::fprintf(stderr, "kiv: the music device %s could not be loaded%s\n", MODULE_NAME, failures.c_str());
  return nullptr;
}

MusicDeviceFn device() {
  if (linked_device()) return linked_device();
  // A null result is kept too: a failed load is tried and reported once per process.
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
