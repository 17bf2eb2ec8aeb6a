/*
 * Turns a command string into a verb, an alias and a path or number by trying four anchored
 * patterns in turn; text that fits none gives nothing.
 */
#include "stage/mci_command.h"

#include <cctype>
#include <charconv>

#include "core/parser/regex.h"

namespace kiv::stage {

namespace {

// The digits must be used up to the end, and a value beyond int64_t makes from_chars fail, so it
// is refused rather than clipped.
std::optional<int64_t> number(std::string_view digits) {
  int64_t v = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return v;
}

std::optional<MciCommand> with_value(MciCommand::Verb verb, const Match& m) {
  std::optional<int64_t> v = number(m.group(2));
  if (!v) return std::nullopt;
  return MciCommand{verb, m.str(1), {}, *v};
}

}  // namespace

std::optional<MciCommand> parse_mci_command(std::string_view command) {
  static const Regex OPEN_RE(R"re(^\s*open\s+"([^"]*)"\s+alias\s+(\S+)\s*$)re", Regex::Caseless);
  static const Regex PLAIN_RE(R"(^\s*(close|play|pause)\s+(\S+)\s*$)", Regex::Caseless);
  static const Regex VOLUME_RE(R"(^\s*setaudio\s+(\S+)\s+volume\s+to\s+([0-9]+)\s*$)", Regex::Caseless);
  static const Regex SPEED_RE(R"(^\s*set\s+(\S+)\s+speed\s+to\s+([0-9]+)\s*$)", Regex::Caseless);
  Match m;
  // The groups are swapped here: open "a.mp3" alias kiv_mus has the path in group 1 and the alias
  // in group 2.
  if (OPEN_RE.match(command, &m)) return MciCommand{MciCommand::Verb::Open, m.str(2), m.str(1), 0};
  if (PLAIN_RE.match(command, &m)) {
    std::string verb = m.str(1);
    // The pattern ignores case but the captured text keeps it; without lowering, PLAY would fall
    // through to Pause.
    for (char& c : verb) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const MciCommand::Verb v = verb == "close"  ? MciCommand::Verb::Close
                               : verb == "play" ? MciCommand::Verb::Play
                                                : MciCommand::Verb::Pause;
    return MciCommand{v, m.str(2), {}, 0};
  }
  if (VOLUME_RE.match(command, &m)) return with_value(MciCommand::Verb::Volume, m);
  if (SPEED_RE.match(command, &m)) return with_value(MciCommand::Verb::Speed, m);
  return std::nullopt;
}

}  // namespace kiv::stage
