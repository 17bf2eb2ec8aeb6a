// Writing a text to standard output or standard error as it is.
#pragma once

#include <cstdio>
#include <string>

namespace kiv::cli {

// The file cannot be read, or the command line is wrong.
inline constexpr int kExitUnreadable = 2;

inline void say(std::FILE* to, const std::string& text) { std::fwrite(text.data(), 1, text.size(), to); }

}  // namespace kiv::cli
