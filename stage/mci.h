// The music device behind the programs' music statements, driven by command
// strings in the style of the Windows multimedia interface:
//
//   open "C:/music/song.mp3" alias kiv_mus     close kiv_mus
//   play kiv_mus                               pause kiv_mus
//   setaudio kiv_mus volume to 500             set kiv_mus speed to 1000
//
// mci_send_string hands each command to the installed backend. The default
// backend plays through Qt Multimedia; tests install one that records the
// commands. Callable from any thread; commands are carried out in the order
// they were sent.
#pragma once

#include <memory>
#include <string>

namespace kiv::stage {

// Results. The multimedia interface's callers ignore them, as the music
// statements do; they tell tests and the backend's own logic apart.
inline constexpr int MCI_OK = 0;
inline constexpr int MCIERR_UNRECOGNIZED_COMMAND = 261;
inline constexpr int MCIERR_HARDWARE = 262;
inline constexpr int MCIERR_INVALID_DEVICE_NAME = 263;
inline constexpr int MCIERR_DEVICE_OPEN = 265;
inline constexpr int MCIERR_FILE_NOT_FOUND = 275;
inline constexpr int MCIERR_OUTOFRANGE = 282;

class MciBackend {
 public:
  virtual ~MciBackend() = default;
  // Carries out one command string: MCI_OK or an error number.
  virtual int send(const std::string& command) = 0;
};

// Sends one command string to the installed backend. Never throws.
int mci_send_string(const std::string& command);

// Makes `backend` receive every later command; null restores the default.
// Returns the backend installed before.
std::shared_ptr<MciBackend> set_mci_backend(std::shared_ptr<MciBackend> backend);

}  // namespace kiv::stage
