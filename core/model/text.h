// Unicode-aware text helpers for the language core.
//
// All text in the core is UTF-8 in std::string. Program text is made valid
// UTF-8 once, at the entry points (sanitize_utf8), so every later step may
// assume well-formed input. White space is Unicode white space (tab, CR,
// U+00A0 and U+3000 included; a byte-order mark and U+200B are not); a digit
// is any Unicode decimal digit and converts to its numeric value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kiv::text {

// Replaces every malformed UTF-8 sequence by U+FFFD.
std::string sanitize_utf8(std::string_view s);
bool is_valid_utf8(std::string_view s);

// Decodes the code point at s[i] and advances i. Input must be valid UTF-8.
char32_t next_cp(std::string_view s, size_t& i);
void append_cp(std::string& out, char32_t c);

bool is_space(char32_t c);
bool is_chinese(char32_t c);  // U+4E00..U+9FA5
// The value 0..9 of a Unicode decimal digit, or -1.
int digit_value(char32_t c);

std::string_view trim(std::string_view s);
std::string_view trim_right(std::string_view s);
// Number of white-space code points at the start of s.
size_t leading_space_count(std::string_view s);
// Number of code points in s.
size_t cp_count(std::string_view s);

bool starts_with_chinese(std::string_view s);
bool contains_chinese(std::string_view s);

std::string ascii_lower(std::string_view s);

// The characters of a name of a program (a variable, an object, a function,
// a parameter): an ASCII letter, "_" or a Chinese character (U+4E00..U+9FA5)
// starts one; ASCII digits may follow. Patterns spell the same rule through
// with_names (core/parser/regex.h).
bool is_name_start(char32_t c);
bool is_name_char(char32_t c);
// A whole name: a start character, then name characters.
bool is_name(std::string_view s);
// A Unicode identifier (letter of any script or "_", then letters, digits, "_").
bool is_identifier(std::string_view s);

// All Unicode decimal digits and nothing else (at least one)?
bool is_digits(std::string_view s);
// The digits as ASCII ("１２" -> "12"); other characters are copied.
std::string ascii_digits(std::string_view s);

// Value of an optional '-' followed by Unicode digits. Runs too long for 64
// bits saturate at the int64 limits; nullopt when the text is not of that form.
std::optional<int64_t> parse_int(std::string_view s, bool* overflow = nullptr);

}  // namespace kiv::text
