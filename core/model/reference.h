// The reference: one entry per form of the language, a short explanation
// written for a ten-year-old and an example line that runs as a program of
// its own (with the lines it needs above and below it). The words table
// (words.h) names, for every word, the entry that explains it; the editor
// shows an entry in a statement's tooltip, completion beside its list, and
// the reference window (F1) lists them all, in this order.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kiv::reference {

struct Entry {
  std::string_view title;        // the form's name and its keyword
  std::string_view explanation;  // in Chinese, for a child
  std::string_view example;      // one line, as written in a program
  // What the example needs above it (imports, the object it names) and
  // below it (a block's body).
  std::vector<std::string_view> before;
  std::vector<std::string_view> after;
  // Which trimmed program lines the entry is about, as a pattern written
  // with NAME for a name and NAME_CHAR for the characters of one (see
  // pattern_of); "" when no line is.
  std::string_view recognises;
  bool any_case = false;
};

std::span<const Entry> entries();

// The entry with this title, or null.
const Entry* entry(std::string_view title);

// The entry's pattern with its names spelt out, for a PCRE-style engine in
// Unicode mode: a name starts with a letter, "_" or a Chinese character,
// and digits may follow (text::is_name_start, text::is_name_char).
std::string pattern_of(const Entry& e);

}  // namespace kiv::reference
