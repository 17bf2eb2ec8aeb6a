// The Unicode character properties the text helpers need (White_Space,
// XID_Start, XID_Continue, decimal digits), read from the Unicode tables of
// PCRE2, which the core links for its grammar anyway. ASCII is answered by
// the callers; each other code point is looked up once and remembered.
#pragma once

namespace kiv::unicode {

bool is_white_space(char32_t c);
bool is_xid_start(char32_t c);
bool is_xid_continue(char32_t c);
// The value 0..9 of a decimal digit (general category Nd), or -1.
int decimal_digit_value(char32_t c);

}  // namespace kiv::unicode
