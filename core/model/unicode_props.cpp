#include "core/model/unicode_props.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <string>

#include "core/model/text.h"

namespace kiv::unicode {

namespace {

enum Prop : uint8_t { WhiteSpace = 1, XidStart = 2, XidContinue = 4, Digit = 8, Known = 0x80 };

// One pattern per property, matching one whole code point.
class PropertyPattern {
 public:
  explicit PropertyPattern(const char* pattern) {
    int errcode = 0;
    PCRE2_SIZE erroff = 0;
    code_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern), PCRE2_ZERO_TERMINATED,
                          PCRE2_UTF | PCRE2_ANCHORED | PCRE2_NO_UTF_CHECK, &errcode, &erroff, nullptr);
  }
  bool holds(const std::string& utf8) const {
    if (!code_) return false;
    pcre2_match_data* md = pcre2_match_data_create(1, nullptr);
    const int rc =
        pcre2_match(code_, reinterpret_cast<PCRE2_SPTR>(utf8.data()), utf8.size(), 0, PCRE2_NO_UTF_CHECK, md, nullptr);
    pcre2_match_data_free(md);
    return rc > 0;
  }

 private:
  pcre2_code* code_ = nullptr;  // kept for the process's life
};

uint8_t lookup(char32_t c) {
  static const PropertyPattern white(R"(\p{White_Space}$)");
  static const PropertyPattern start(R"(\p{XID_Start}$)");
  static const PropertyPattern cont(R"(\p{XID_Continue}$)");
  static const PropertyPattern digit(R"(\p{Nd}$)");
  std::string utf8;
  text::append_cp(utf8, c);
  uint8_t props = Known;
  if (white.holds(utf8)) props |= WhiteSpace;
  if (start.holds(utf8)) props |= XidStart;
  if (cont.holds(utf8)) props |= XidContinue;
  if (digit.holds(utf8)) props |= Digit;
  return props;
}

// Remembered for the code points below the planes of rarely used scripts;
// the table is zero (unknown) until a code point is first asked about, and
// only the pages asked about take memory.
constexpr char32_t kRemembered = 0x30000;

uint8_t props_of(char32_t c) {
  if (c >= kRemembered) return c <= 0x10FFFF ? lookup(c) : uint8_t{Known};
  static std::array<std::atomic<uint8_t>, kRemembered> table{};
  std::atomic<uint8_t>& slot = table[c];
  uint8_t props = slot.load(std::memory_order_relaxed);
  if (!(props & Known)) {
    props = lookup(c);
    slot.store(props, std::memory_order_relaxed);
  }
  return props;
}

bool is_ascii_letter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

bool is_white_space(char32_t c) {
  if (c < 0x80) return c == ' ' || (c >= 0x09 && c <= 0x0D);
  return props_of(c) & WhiteSpace;
}
bool is_xid_start(char32_t c) {
  if (c < 0x80) return is_ascii_letter(c);
  return props_of(c) & XidStart;
}
bool is_xid_continue(char32_t c) {
  if (c < 0x80) return is_ascii_letter(c) || (c >= '0' && c <= '9') || c == '_';
  return props_of(c) & XidContinue;
}

// Unicode keeps every decimal digit in a run of ten, 0 to 9, so a digit's
// value is its place in the run of digits around it.
int decimal_digit_value(char32_t c) {
  if (c < 0x80) return c >= '0' && c <= '9' ? static_cast<int>(c - '0') : -1;
  if (!(props_of(c) & Digit)) return -1;
  char32_t first = c;
  while (first > 0 && (props_of(first - 1) & Digit)) --first;
  return static_cast<int>((c - first) % 10);
}

}  // namespace kiv::unicode
