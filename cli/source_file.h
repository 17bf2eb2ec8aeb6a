// Reading a program file the way the editor opens one: the bytes must be
// valid UTF-8, and CR LF, a lone CR and a lone LF all become one line feed.
// A byte-order mark is kept: the language treats it as part of the first
// line, which then fails the entry-line check with a proper diagnostic.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kiv::cli {

struct SourceFile {
  std::optional<std::string> text;  // the program text, when it could be read
  std::string reason;               // otherwise one line saying why not
};

SourceFile read_program(const std::string& path);

std::string normalize_line_ends(std::string_view bytes);

}  // namespace kiv::cli
