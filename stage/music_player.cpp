/*
 * Turns a program's music statements into command strings for a single alias. play_music chooses
 * by action name: a play walks the candidate paths and sends close, open and play for the first
 * that exists, while volume and speed are first scaled to thousandths. The numbers the sends
 * return are ignored. The program file name is shared between threads and is read and written
 * under m_.
 */
#include "stage/music_player.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "stage/mci.h"

namespace kiv::stage {

namespace fs = std::filesystem;

namespace {

constexpr int64_t DEFAULT_VOLUME = 100;
constexpr double DEFAULT_SPEED = 1.0;

std::string joined(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  // The / operator drops the folder when the name is absolute.
  return (fs::path(folder) / fs::path(name)).string();
}

bool exists(const std::string& path) {
  std::error_code ec;
  // With an error_code, a path that cannot be examined counts as absent instead of throwing.
  return !path.empty() && fs::exists(fs::path(path), ec);
}

std::string alias_command(const std::string& verb) { return verb + " " + MUSIC_ALIAS; }

// A volume as a whole number; nothing for a value that is not a number.
std::optional<int64_t> whole(const Value& v) {
  if (v.is_whole()) return v.to_whole();
  if (v.is_decimal() && std::isfinite(v.as_decimal())) return truncate_to_whole(v.as_decimal());
  return std::nullopt;
}

void set_volume(const std::optional<Value>& value) {
  // No value means 100; a value that is not a number leaves v empty and sends nothing.
  std::optional<int64_t> v = value ? whole(*value) : DEFAULT_VOLUME;
  if (!v) return;
  // The percentage is limited before scaling: 150 is sent as 1000, 35 as 350 and -5 as 0.
  const int64_t percent = std::clamp<int64_t>(*v, 0, 100);
  mci_send_string("setaudio " + std::string(MUSIC_ALIAS) + " volume to " + std::to_string(percent * 10));
}

// A speed of 0 or less sends nothing; below 0.001 it rounds down to 0.
void set_speed(const std::optional<Value>& value) {
  if (value && !value->is_number()) return;
  const double s = value ? value->to_double() : DEFAULT_SPEED;
  // Written as a negation so that NaN is refused as well. The product is tested because a huge
  // finite speed can become infinite once multiplied; 1.5 is sent as 1500.
  if (!(s > 0) || !std::isfinite(s * 1000)) return;
  mci_send_string("set " + std::string(MUSIC_ALIAS) + " speed to " + std::to_string(truncate_to_whole(s * 1000)));
}

}  // namespace

std::vector<std::string> music_candidates(const std::string& fname, const std::optional<std::string>& program_file,
                                          const std::string& app_folder) {
  const std::string program_folder = program_file ? fs::path(*program_file).parent_path().string() : std::string();
  return {joined(program_folder, fname), joined(app_folder, fname), fname};
}

MusicPlayer::MusicPlayer(std::string app_folder, Report missing_file)
    : app_folder_(std::move(app_folder)), missing_file_(std::move(missing_file)) {}

void MusicPlayer::set_program_file(std::optional<std::string> path) {
  std::lock_guard<std::mutex> lock(m_);
  program_file_ = std::move(path);
}

std::optional<std::string> MusicPlayer::program_file() const {
  // The name is returned as a copy, so the lock is not held during the file search.
  std::lock_guard<std::mutex> lock(m_);
  return program_file_;
}

// An action outside these four does nothing. "die" pauses without closing, so the alias stays
// open.
void MusicPlayer::play_music(const std::string& action, const MusicData& data) {
  try {
    if (action == "play")
      play(data.file.value_or(""));
    else if (action == "volume")
      set_volume(data.value);
    else if (action == "speed")
      set_speed(data.value);
    else if (action == "die")
      mci_send_string(alias_command("pause"));
  } catch (...) {
  }
}

void MusicPlayer::stop() {
  try {
    mci_send_string(alias_command("close"));
  } catch (...) {
  }
}

// A file that is not found leaves the music of an earlier play untouched.
void MusicPlayer::play(const std::string& fname) {
  if (fname.empty()) return;
  for (const std::string& path : music_candidates(fname, program_file(), app_folder_)) {
    if (!exists(path)) continue;
    // The device refuses to open an alias already in use, so the close must come first. When
    // nothing is open it merely returns an error, which is ignored.
    mci_send_string(alias_command("close"));
    mci_send_string("open \"" + path + "\" alias " + MUSIC_ALIAS);
    mci_send_string(alias_command("play"));
    return;
  }
  if (missing_file_) missing_file_("🔊 找不到音乐文件: " + fname + "（放在 .ikv 同目录或 KIV 目录）");
}

}  // namespace kiv::stage
