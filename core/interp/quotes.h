// Quote-aware scanning of expression and list text.
//
// A double or single quote opens a quoted stretch that the next occurrence of
// the same character closes; an unclosed quote runs to the end of the text.
// Tokens and separators count only outside quoted stretches. Positions are
// byte offsets into the UTF-8 text.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace kiv {

// Offset of the first occurrence of token outside quotes, or -1.
long find_outside_quotes(std::string_view text, std::string_view token);

// The pieces between occurrences of sep outside quotes, untrimmed and with
// their quote characters; always at least one piece.
std::vector<std::string_view> split_outside_quotes(std::string_view text, std::string_view sep = ",");

// The text inside a quoted literal (a text that begins and ends with the same
// quote character), or nothing.
std::optional<std::string_view> quoted_literal(std::string_view s);

}  // namespace kiv
