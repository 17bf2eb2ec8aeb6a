// The device that carries out parsed music commands on the interface thread.
// It plays through Qt Multimedia, which with its sound libraries is a module
// of its own (libkiv_music.so) loaded by the first music command, so that the
// window starts without it. A program that links the device itself (the
// tests) uses that one instead.
#pragma once

#include "stage/mci_command.h"

namespace kiv::stage {

using MusicDeviceFn = int (*)(const MciCommand& command);

// Carries out `command` on the device: MCI_OK or an error number
// (MCIERR_HARDWARE when there is no device). Interface thread only.
int run_on_music_device(const MciCommand& command);

// Makes `device` the device instead of the module's.
void link_music_device(MusicDeviceFn device);

}  // namespace kiv::stage
