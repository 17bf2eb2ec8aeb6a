#include "core/interp/quotes.h"

namespace kiv {

namespace {

bool is_quote(char c) { return c == '"' || c == '\''; }

// Walks the text and calls on_outside(i) at every offset outside quotes that
// is not a quote character; on_outside returns how many bytes it consumed
// (0 to move on by one). Stops when on_outside returns a negative number.
template <class F>
void scan_outside(std::string_view text, F on_outside) {
  char open = 0;
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (open) {
      if (c == open) open = 0;
      ++i;
      continue;
    }
    if (is_quote(c)) {
      open = c;
      ++i;
      continue;
    }
    const long used = on_outside(i);
    if (used < 0) return;
    i += used > 0 ? static_cast<size_t>(used) : 1;
  }
}

}  // namespace

long find_outside_quotes(std::string_view text, std::string_view token) {
  long found = -1;
  scan_outside(text, [&](size_t i) -> long {
    if (text.substr(i, token.size()) != token) return 0;
    found = static_cast<long>(i);
    return -1;
  });
  return found;
}

std::vector<std::string_view> split_outside_quotes(std::string_view text, std::string_view sep) {
  std::vector<std::string_view> pieces;
  if (sep.empty()) return {text};
  size_t start = 0;
  scan_outside(text, [&](size_t i) -> long {
    if (text.substr(i, sep.size()) != sep) return 0;
    pieces.push_back(text.substr(start, i - start));
    start = i + sep.size();
    return static_cast<long>(sep.size());
  });
  pieces.push_back(text.substr(start));
  return pieces;
}

std::optional<std::string_view> quoted_literal(std::string_view s) {
  if (s.empty() || !is_quote(s.front()) || s.back() != s.front()) return std::nullopt;
  // A lone quote character begins and ends with itself: its text is empty.
  if (s.size() == 1) return std::string_view();
  return s.substr(1, s.size() - 2);
}

}  // namespace kiv
