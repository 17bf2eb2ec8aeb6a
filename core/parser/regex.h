// A compiled-once PCRE2 pattern in UTF + UCP mode: \s is Unicode white space,
// \d any Unicode decimal digit, \b a Unicode word boundary. Each grammar
// pattern is one static Regex; matching is thread-safe.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct pcre2_real_code_8;

namespace kiv {

// The name of a program in a pattern: with_names replaces "{NAME}" by a whole
// name and "{NAME_CHAR}" by one character that may go on a name. A name
// starts with an ASCII letter, "_" or a Chinese character (U+4E00..U+9FA5)
// and goes on with those or ASCII digits, the rule of text::is_name_start
// and text::is_name_char; every pattern that reads a name spells it this way.
std::string with_names(std::string_view pattern);

class Match {
 public:
  bool has(int i) const { return i < count_ && ov_[2 * i] != kUnset; }
  std::string_view group(int i) const {
    if (!has(i)) return {};
    return subject_.substr(ov_[2 * i], ov_[2 * i + 1] - ov_[2 * i]);
  }
  std::string str(int i) const { return std::string(group(i)); }
  size_t start(int i = 0) const { return ov_[2 * i]; }
  size_t end(int i = 0) const { return ov_[2 * i + 1]; }

 private:
  friend class Regex;
  static constexpr size_t kUnset = ~size_t{0};
  std::string_view subject_;
  std::vector<size_t> ov_;
  int count_ = 0;
};

class Regex {
 public:
  enum Flags : uint32_t { None = 0, Caseless = 1 };
  explicit Regex(std::string_view pattern, uint32_t flags = None);
  ~Regex();
  Regex(const Regex&) = delete;
  Regex& operator=(const Regex&) = delete;

  // Anchored at `start`: the pattern must match from there.
  bool match(std::string_view subject, Match* m = nullptr, size_t start = 0) const;
  // The first match at or after `start`.
  bool search(std::string_view subject, Match* m = nullptr, size_t start = 0) const;

 private:
  bool run(const pcre2_real_code_8* code, std::string_view subject, Match* m, size_t start, uint32_t options) const;
  const pcre2_real_code_8* search_code() const;

  pcre2_real_code_8* code_ = nullptr;
  // A copy compiled to machine code, made once searches have used the pattern
  // often. Matching anchored at a position never runs machine code, and
  // compiling every pattern at start-up cost each run time and memory; the
  // copy leaves `code_` untouched while other threads match with it.
  mutable std::atomic<pcre2_real_code_8*> machine_code_{nullptr};
  mutable std::atomic<uint32_t> searches_{0};
};

}  // namespace kiv
