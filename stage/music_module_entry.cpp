// The entry point of the music device built as a module (libkiv_music.so),
// which the IDE loads on its first music command (music_device.cpp).
#include "stage/qt_mci_backend.h"

extern "C" __attribute__((visibility("default"))) int kiv_music_run(const kiv::stage::MciCommand& command) {
  return kiv::stage::MciDevices::instance().execute(command);
}
