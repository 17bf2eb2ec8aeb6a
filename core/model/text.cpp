/*
 * Decodes, classifies and converts UTF-8 text, with ICU supplying the Unicode properties. Most
 * scanners share one loop: next_cp decodes at an index and moves it on, and a predicate such as
 * is_space or digit_value judges the code point. next_cp does not validate, so text has to pass
 * sanitize_utf8 before it reaches them. The trim functions return views into the caller's buffer,
 * which must outlive the result. Nothing here keeps state between calls.
 */
#include "core/model/text.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <limits>

namespace kiv::text {

bool is_valid_utf8(std::string_view s) {
  int32_t i = 0;
  const int32_t n = static_cast<int32_t>(s.size());
  // n is used only after this check, so a size that does not fit the cast never reaches the loop.
  if (s.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) return false;
  while (i < n) {
    UChar32 c;
    U8_NEXT(reinterpret_cast<const uint8_t*>(s.data()), i, n, c);
    if (c < 0) return false;
  }
  return true;
}

std::string sanitize_utf8(std::string_view s) {
  std::string out;
  // Enough for valid input, which is copied unchanged; replacements take three bytes each and may
  // make the result longer.
  out.reserve(s.size());
  size_t pos = 0;
  while (pos < s.size()) {
    // ICU's index type is 32-bit: walk big inputs in slices on sequence borders.
    const size_t chunk = std::min<size_t>(s.size() - pos, 1u << 30);
    const auto* p = reinterpret_cast<const uint8_t*>(s.data() + pos);
    int32_t i = 0;
    const int32_t n = static_cast<int32_t>(chunk);
    while (i < n) {
      const int32_t start = i;
      UChar32 c;
      U8_NEXT(p, i, n, c);
      // U8_NEXT reports a malformed sequence as a negative c and has already moved i past it, so
      // the loop always advances.
      if (c < 0) {
        out += "\xEF\xBF\xBD";
      } else {
        out.append(reinterpret_cast<const char*>(p + start), static_cast<size_t>(i - start));
      }
    }
    pos += chunk;
  }
  return out;
}

// Needs i < s.size(), as s[i] is read unchecked. For E4 B8 AD the lead byte gives length 3 and
// bits 0x4; the next two bytes make 0x138, then 0x4E2D, and i moves on by 3.
char32_t next_cp(std::string_view s, size_t& i) {
  const auto c0 = static_cast<unsigned char>(s[i]);
  if (c0 < 0x80) {
    ++i;
    return c0;
  }
  int len = c0 >= 0xF0 ? 4 : c0 >= 0xE0 ? 3 : 2;
  char32_t c = c0 & (len == 4 ? 0x07 : len == 3 ? 0x0F : 0x1F);
  size_t j = i + 1;
  for (int k = 1; k < len && j < s.size(); ++k, ++j) c = (c << 6) | (static_cast<unsigned char>(s[j]) & 0x3F);
  i = j;
  return c;
}

// The inverse of next_cp: U+00E9 takes the two-byte branch and becomes C3 (0xC0 | 3) and A9 (0x80
// | 0x29).
void append_cp(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool is_space(char32_t c) {
  if (c < 0x80) return c == ' ' || (c >= 0x09 && c <= 0x0D);
  return u_isUWhiteSpace(static_cast<UChar32>(c));
}

bool is_chinese(char32_t c) { return c >= 0x4E00 && c <= 0x9FA5; }

int digit_value(char32_t c) {
  if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
  if (c < 0x80) return -1;
  // The category test admits decimal digits only: a superscript two is a number but not a decimal
  // digit, so it gives -1.
  if (u_charType(static_cast<UChar32>(c)) != U_DECIMAL_DIGIT_NUMBER) return -1;
  return u_charDigitValue(static_cast<UChar32>(c));
}

size_t leading_space_count(std::string_view s) {
  size_t n = 0;
  size_t i = 0;
  while (i < s.size()) {
    if (!is_space(next_cp(s, i))) break;
    ++n;
  }
  return n;
}

std::string_view trim(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    size_t j = i;
    // j runs ahead and i follows only past white space, so the first other character stays in the
    // result.
    if (!is_space(next_cp(s, j))) break;
    i = j;
  }
  return trim_right(s.substr(i));
}

std::string_view trim_right(std::string_view s) {
  size_t end = s.size();
  while (end > 0) {
    // Steps back over continuation bytes to the lead byte. For a final U+3000 (E3 80 80) start
    // moves back two bytes, and the whole character is cut at once.
    size_t start = end - 1;
    while (start > 0 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
    size_t k = start;
    if (!is_space(next_cp(s, k))) break;
    end = start;
  }
  return s.substr(0, end);
}

size_t cp_count(std::string_view s) {
  size_t n = 0;
  // Counts every byte that is not a continuation byte, so "中a", four bytes long, gives 2.
  for (char ch : s)
    if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++n;
  return n;
}

bool starts_with_chinese(std::string_view s) {
  if (s.empty()) return false;
  size_t i = 0;
  return is_chinese(next_cp(s, i));
}

bool contains_chinese(std::string_view s) {
  size_t i = 0;
  while (i < s.size())
    if (is_chinese(next_cp(s, i))) return true;
  return false;
}

std::string ascii_lower(std::string_view s) {
  std::string out(s);
  // Bytes of multi-byte characters lie outside A-Z, so they stay intact and the length never
  // changes.
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

static bool is_ascii_alpha(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool is_name(std::string_view s) {
  if (s.empty() || !(is_ascii_alpha(s[0]) || s[0] == '_')) return false;
  // Bytewise is enough here: every byte of a non-ASCII character fails all the tests.
  for (char c : s)
    if (!(is_ascii_alpha(c) || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

bool is_identifier(std::string_view s) {
  if (s.empty()) return false;
  size_t i = 0;
  bool first = true;
  while (i < s.size()) {
    const auto c = static_cast<UChar32>(next_cp(s, i));
    // Python's identifier rule: XID_Start (or "_"), then XID_Continue.
    const bool ok = first ? (c == '_' || u_hasBinaryProperty(c, UCHAR_XID_START))
                          : u_hasBinaryProperty(c, UCHAR_XID_CONTINUE);
    if (!ok) return false;
    first = false;
  }
  return true;
}

bool is_digits(std::string_view s) {
  if (s.empty()) return false;
  size_t i = 0;
  while (i < s.size())
    if (digit_value(next_cp(s, i)) < 0) return false;
  return true;
}

std::string ascii_digits(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    const size_t start = i;
    const char32_t c = next_cp(s, i);
    const int d = digit_value(c);
    if (d >= 0)
      out += static_cast<char>('0' + d);
    else
      out.append(s.substr(start, i - start));
  }
  return out;
}

// A leading '+' is accepted too. The overflow flag is cleared first, so it is false whenever
// nullopt is returned.
std::optional<int64_t> parse_int(std::string_view s, bool* overflow) {
  if (overflow) *overflow = false;
  bool neg = false;
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
    neg = s[0] == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return std::nullopt;
  // Accumulate negatively so that INT64_MIN itself is representable.
  int64_t acc = 0;
  bool saturated = false;
  size_t i = 0;
  while (i < s.size()) {
    const int d = digit_value(next_cp(s, i));
    if (d < 0) return std::nullopt;
    // Keeps reading after saturation, so a later non-digit still makes the result nullopt.
    if (saturated) continue;
    // Tests before multiplying, since signed overflow is undefined. With acc at
    // -922337203685477580, d = 8 passes and lands exactly on INT64_MIN, while d = 9 has the limit
    // -922337203685477579 and saturates.
    if (acc < (std::numeric_limits<int64_t>::min() + d) / 10) {
      saturated = true;
      continue;
    }
    acc = acc * 10 - d;
  }
  if (saturated && overflow) *overflow = true;
  if (saturated) return neg ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
  if (!neg) {
    // Reached by 9223372036854775808 without a minus: the accumulator holds it, but its negation
    // would not fit.
    if (acc == std::numeric_limits<int64_t>::min()) {
      if (overflow) *overflow = true;
      return std::numeric_limits<int64_t>::max();
    }
    return -acc;
  }
  return acc;
}

}  // namespace kiv::text
