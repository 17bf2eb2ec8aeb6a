// The music player behind the programs' music statements: play an MP3 file,
// pause, set the volume and the speed. Music outlives the run that started
// it. Callable from any thread.
#pragma once

#include <string>

#include "core/model/env.h"

namespace kiv::stage {

class MusicPlayer {
 public:
  void play_music(const std::string& action, const MusicData& data);
};

}  // namespace kiv::stage
