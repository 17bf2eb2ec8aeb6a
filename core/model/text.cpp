/*
 * Turns UTF-8 bytes into code points and back, and answers what the language asks of characters,
 * names and numbers on top of that. sanitize_utf8 comes first: it measures sequences strictly,
 * while next_cp trusts its input and checks nothing. The helpers that go by character step through
 * the text with next_cp, which moves their index on. Beyond ASCII, white space, digits and
 * identifiers are settled by the unicode property functions, which in turn call append_cp to
 * encode the code point they look up, so append_cp must not ask for a property itself.
 */
#include "core/model/text.h"

#include <limits>

#include "core/model/unicode_props.h"

namespace kiv::text {

namespace {

bool is_trail(unsigned char b) { return b >= 0x80 && b <= 0xBF; }

// The length of the well-formed UTF-8 sequence at s[i], or, when it is
// malformed, minus the length of its longest start that could still have
// begun one (the part replaced by one U+FFFD, as Unicode recommends).
int sequence_length(std::string_view s, size_t i) {
  // Reads s[i] unchecked, so i must be below s.size(). The result is never 0, which keeps the
  // callers' loops moving.
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) return 1;
  int need = 0;
  unsigned char lo = 0x80, hi = 0xBF;  // the range of the second byte
  // C0 and C1 could only begin overlong forms of ASCII, so they fall through to the -1 below, as
  // do stray trail bytes and F5 and up.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    need = 1;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    need = 2;
    // E0 followed by less than A0 would spell a code point below U+0800 in three bytes; the F0
    // limit below likewise bars four bytes for one below U+10000.
    if (b0 == 0xE0) lo = 0xA0;
    if (b0 == 0xED) hi = 0x9F;  // no surrogates
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    need = 3;
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
  } else {
    return -1;
  }
  int len = 1;
  for (int k = 0; k < need; ++k, ++len) {
    // A text that ends in E4 BD gives -2, so both bytes become a single U+FFFD.
    if (i + len >= s.size()) return -len;
    const auto b = static_cast<unsigned char>(s[i + len]);
    // Only the second byte has a narrowed range. The offending byte is not counted, so it is
    // examined afresh as a possible start: E4 41 gives -1 and the "A" survives.
    if (k == 0 ? (b < lo || b > hi) : !is_trail(b)) return -len;
  }
  return len;
}

}  // namespace

bool is_valid_utf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const int len = sequence_length(s, i);
    if (len < 0) return false;
    i += static_cast<size_t>(len);
  }
  return true;
}

std::string sanitize_utf8(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const int len = sequence_length(s, i);
    if (len < 0) {
      out += "\xEF\xBF\xBD";
      i += static_cast<size_t>(-len);
    } else {
      out.append(s.substr(i, static_cast<size_t>(len)));
      i += static_cast<size_t>(len);
    }
  }
  return out;
}

char32_t next_cp(std::string_view s, size_t& i) {
  const auto c0 = static_cast<unsigned char>(s[i]);
  if (c0 < 0x80) {
    ++i;
    return c0;
  }
  // The lead byte alone decides the length, so a stray trail byte would be taken for the start of
  // a pair. The bound on j only keeps a cut-off sequence from reading past the end.
  int len = c0 >= 0xF0 ? 4 : c0 >= 0xE0 ? 3 : 2;
  char32_t c = c0 & (len == 4 ? 0x07 : len == 3 ? 0x0F : 0x1F);
  size_t j = i + 1;
  for (int k = 1; k < len && j < s.size(); ++k, ++j) c = (c << 6) | (static_cast<unsigned char>(s[j]) & 0x3F);
  i = j;
  return c;
}

// Six bits go into each trail byte and the rest into the lead: U+4E2D becomes E4 B8 AD.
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
  return unicode::is_white_space(c);
}

bool is_chinese(char32_t c) { return c >= 0x4E00 && c <= 0x9FA5; }

int digit_value(char32_t c) {
  if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
  if (c < 0x80) return -1;
  return unicode::decimal_digit_value(c);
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
    // Decodes with a copy of the index, so that i still points at the first character that is not
    // white space when the loop stops.
    size_t j = i;
    if (!is_space(next_cp(s, j))) break;
    i = j;
  }
  return trim_right(s.substr(i));
}

std::string_view trim_right(std::string_view s) {
  size_t end = s.size();
  while (end > 0) {
    // Backs up over trail bytes to the lead byte, since white space may take several bytes: U+3000
    // is E3 80 80 and must go as a whole.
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

// Works bytewise without harming other scripts, because every byte of a multi-byte sequence lies
// outside A to Z.
std::string ascii_lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

static bool is_ascii_alpha(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool is_name(std::string_view s) {
  if (s.empty()) return false;
  size_t i = 0;
  if (!is_name_start(next_cp(s, i))) return false;
  while (i < s.size())
    if (!is_name_char(next_cp(s, i))) return false;
  return true;
}

bool is_name_start(char32_t c) {
  // The test for c < 0x80 must come before the cast: U+0141 cut down to a char would be 0x41 and
  // pass as "A".
  return (c < 0x80 && (is_ascii_alpha(static_cast<char>(c)) || c == '_')) || is_chinese(c);
}

// Only ASCII digits count here, unlike in is_digits: "x1" is a name, "x１" is not.
bool is_name_char(char32_t c) { return is_name_start(c) || (c >= '0' && c <= '9'); }

bool is_identifier(std::string_view s) {
  if (s.empty()) return false;
  size_t i = 0;
  bool first = true;
  while (i < s.size()) {
    const char32_t c = next_cp(s, i);
    // Python's identifier rule: XID_Start (or "_"), then XID_Continue.
    const bool ok = first ? (c == '_' || unicode::is_xid_start(c)) : unicode::is_xid_continue(c);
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

std::optional<int64_t> parse_int(std::string_view s, bool* overflow) {
  // Cleared on entry, so the flag is also false when the result is nullopt.
  if (overflow) *overflow = false;
  bool neg = false;
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
    neg = s[0] == '-';
    s.remove_prefix(1);
  }
  // A sign with nothing after it is no number.
  if (s.empty()) return std::nullopt;
  // Accumulate negatively so that INT64_MIN itself is representable.
  int64_t acc = 0;
  bool saturated = false;
  size_t i = 0;
  while (i < s.size()) {
    const int d = digit_value(next_cp(s, i));
    if (d < 0) return std::nullopt;
    // Once saturated, the loop still reads on, so that a later character that is no digit turns
    // the whole text down.
    if (saturated) continue;
    // Tests before multiplying, as signed overflow is undefined. With acc at -922337203685477580,
    // a digit 8 still fits and gives exactly INT64_MIN, while a 9 makes the bound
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
    // INT64_MIN has no positive counterpart, so "9223372036854775808" without a minus gets through
    // the loop but counts as overflow here; negating it would be undefined.
    if (acc == std::numeric_limits<int64_t>::min()) {
      if (overflow) *overflow = true;
      return std::numeric_limits<int64_t>::max();
    }
    return -acc;
  }
  return acc;
}

}  // namespace kiv::text
