#include "stage/music_player.h"

namespace kiv::stage {

// Playback comes with the music device layer; until then a music statement
// is accepted and makes no sound.
void MusicPlayer::play_music(const std::string&, const MusicData&) {}

}  // namespace kiv::stage
