/*
 * Prompts, then lets getline size the buffer for one line of standard input.
 */
#include "core/interp/console_io.h"

#include <cstdlib>
#include <memory>

namespace kiv {

std::string read_input_line(std::FILE* prompt_to, const std::string& prompt) {
  std::fputs(prompt.c_str(), prompt_to);
  std::fflush(prompt_to);
  std::fflush(stdout);

  char* buf = nullptr;
  size_t cap = 0;
  ssize_t n = ::getline(&buf, &cap, stdin);
  // Owned before the check, since getline may allocate even when it fails.
  std::unique_ptr<char, decltype(&std::free)> owned(buf, &std::free);
  if (n <= 0) {
    // Resets end of file so a later call can read again.
    std::clearerr(stdin);
    return {};
  }
  std::string line(buf, static_cast<size_t>(n));
  if (!line.empty() && line.back() == '\n') line.pop_back();
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace kiv
