// The command strings the music device understands, parsed. Keywords are
// matched without regard to case, as the multimedia interface does.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kiv::stage {

struct MciCommand {
  enum class Verb { Open, Close, Play, Pause, Volume, Speed };
  Verb verb = Verb::Play;
  std::string alias;
  std::string path;   // Open: the file
  int64_t value = 0;  // Volume: 0 to 1000; Speed: 1000 is normal
};

// Nothing for a command outside the set above, or a number too large.
std::optional<MciCommand> parse_mci_command(std::string_view command);

}  // namespace kiv::stage
