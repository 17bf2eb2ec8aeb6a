// Reading a program file the way the editor opens one: the bytes must be
// valid UTF-8, or else strictly GBK (GB18030), which is then said in a
// notice; CR LF, a lone CR and a lone LF all become one line feed.
// A byte-order mark is kept: the language treats it as part of the first
// line, which then fails the entry-line check with a proper diagnostic.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kiv::cli {

struct SourceFile {
  std::optional<std::string> text;  // the program text, when it could be read
  std::string reason;               // otherwise one line saying why not
  std::string notice;               // when the text was read as GBK, one line saying so
};

SourceFile read_program(const std::string& path);

// The programs the paths name: a file stands for itself, a folder for the
// .ikv files in it sorted by name. A path that does not exist is kept, so
// that reading it reports it in its turn.
std::vector<std::string> program_paths(const std::vector<std::string>& paths);

std::string normalize_line_ends(std::string_view bytes);

}  // namespace kiv::cli
