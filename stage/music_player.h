// The music statements of a program: play a file, set the volume or the
// speed, pause. The file is looked for beside the open program, then among
// the application's own files, then as written; the music device is driven
// through its command strings under one alias, so that one piece plays at
// a time, and the music outlives the statement, the run and later runs.
//
// Called on the worker that runs the program or handler; never fails
// towards it. Only a file that cannot be found is reported, through the
// callback given (which hands the line to the interface thread).
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/model/env.h"

namespace kiv::stage {

inline constexpr const char* MUSIC_ALIAS = "kiv_mus";

class MusicPlayer {
 public:
  using Report = std::function<void(const std::string& line)>;

  MusicPlayer(std::string app_folder, Report missing_file);

  // The program file open in the editor, or none. Any thread.
  void set_program_file(std::optional<std::string> path);

  void play_music(const std::string& action, const MusicData& data);
  // Ends the piece playing, if any. Any thread.
  void stop();

 private:
  void play(const std::string& fname);
  std::optional<std::string> program_file() const;

  const std::string app_folder_;
  const Report missing_file_;
  mutable std::mutex m_;
  std::optional<std::string> program_file_;
};

// Where a music file is looked for, in order: beside the program file (the
// working folder when none is open), in the application's folder, as
// written. An absolute name makes all three the same.
std::vector<std::string> music_candidates(const std::string& fname, const std::optional<std::string>& program_file,
                                          const std::string& app_folder);

}  // namespace kiv::stage
