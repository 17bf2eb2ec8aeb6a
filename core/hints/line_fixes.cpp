#include "core/hints/line_fixes.h"

#include <array>
#include <optional>

#include "core/hints/near_names.h"
#include "core/model/hint_texts.h"
#include "core/model/text.h"
#include "core/model/words.h"
#include "core/parser/regex.h"

namespace kiv::hints {

namespace {

struct Mark {
  char32_t full;
  char ascii;
};

constexpr Mark kMarks[] = {
    {U'（', '('}, {U'）', ')'}, {U'：', ':'}, {U'＝', '='}, {U'“', '"'},  {U'”', '"'},  {U'‘', '\''},
    {U'’', '\''}, {U'，', ','}, {U'［', '['}, {U'］', ']'}, {U'＜', '<'}, {U'＞', '>'}, {U'！', '!'},
};

std::optional<char> ascii_of(char32_t c) {
  for (const Mark& m : kMarks)
    if (m.full == c) return m.ascii;
  return std::nullopt;
}

char32_t closing_of(char32_t c) { return c == U'“' ? U'”' : c == U'‘' ? U'’' : 0; }

// Adds c to the list of distinct marks, blank-separated.
void note(std::string& list, const std::string& mark) {
  if (list.find(mark) != std::string::npos) return;
  if (!list.empty()) list += ' ';
  list += mark;
}

// Full-width marks outside quoted text become ASCII; text inside quotes,
// full-width quotes included, is kept as written.
void fix_punctuation(LineFix& f) {
  const std::string& s = f.line;
  std::string out, marks, ascii;
  bool signs = false;
  char32_t inside = 0;  // what ends the quoted text we are in
  for (size_t i = 0; i < s.size();) {
    const size_t at = i;
    const char32_t c = text::next_cp(s, i);
    const std::string written(s.substr(at, i - at));
    if (inside) {
      if (c != inside) {
        out += written;
        continue;
      }
      inside = 0;
      if (auto a = ascii_of(c)) {
        note(marks, written);
        note(ascii, std::string(1, *a));
        out += *a;
      } else {
        out += written;
      }
      continue;
    }
    if (c == '"' || c == '\'') {
      inside = c;
      out += written;
    } else if (c == U'×' || c == U'÷') {
      signs = true;
      out += c == U'×' ? '*' : '/';
    } else if (auto a = ascii_of(c)) {
      note(marks, written);
      note(ascii, std::string(1, *a));
      out += *a;
      if (char32_t close = closing_of(c)) inside = close;
    } else {
      out += written;
    }
  }
  if (!marks.empty()) {
    f.punctuation = hint::full_width_marks(marks, ascii);
    f.reasons.push_back(f.punctuation);
  }
  if (signs) f.reasons.push_back(hint::times_divide_signs());
  f.line = std::move(out);
}

// A quote opened and never closed is closed before the line's last bracket
// or colon when it ends with one, else at its end.
void fix_open_quote(LineFix& f) {
  char open = 0;
  for (char c : f.line) {
    if (open) {
      if (c == open) open = 0;
    } else if (c == '"' || c == '\'') {
      open = c;
    }
  }
  if (!open) return;
  std::string& s = f.line;
  const size_t last_quote = s.rfind(open);
  size_t at = s.size();
  if (!s.empty() && (s.back() == ')' || s.back() == ':') && last_quote < s.size() - 1) at = s.size() - 1;
  if (s.size() >= 2 && s.ends_with("):") && last_quote < s.size() - 2) at = s.size() - 2;
  s.insert(at, 1, open);
  f.reasons.push_back(hint::unclosed_quote());
}

// The words a statement starts with, as the words table marks them.
const std::vector<std::string>& heads() {
  static const std::vector<std::string> list = [] {
    std::vector<std::string> out;
    for (const words::Word& w : words::all())
      if (w.head) out.emplace_back(text::trim(w.text));
    return out;
  }();
  return list;
}

// The statement's first word in capitals or misspelt. An assignment to a
// name that looks like a keyword is left alone.
void fix_head(LineFix& f) {
  static const Regex head(with_names(R"(^([A-Za-z]+)(?!{NAME_CHAR})\s*(=?))"));
  Match m;
  if (!head.match(f.line, &m) || !m.group(2).empty()) return;
  const std::string word = m.str(1);
  std::string keyword;
  for (const std::string& k : heads())
    if (word == k) return;
  const std::string lower = text::ascii_lower(word);
  for (const std::string& k : heads())
    if (lower == k) keyword = k;
  if (!keyword.empty()) {
    f.reasons.push_back(hint::keyword_case(word, keyword));
  } else {
    auto near = word.size() >= 3 ? nearest_name(word, heads()) : std::nullopt;
    if (!near) return;
    keyword = *near;
    f.reasons.push_back(hint::keyword_spelling(word, keyword));
  }
  f.line.replace(0, word.size(), keyword);
}

void fix_wait(LineFix& f) {
  static const Regex re(R"(^wait\s+(\d+(?:\.\d+)?)\s*$)");
  Match m;
  if (!re.match(f.line, &m)) return;
  f.line = "wait(" + m.str(1) + ")";
  f.reasons.push_back(hint::wait_needs_brackets());
}

void fix_colon(LineFix& f) {
  static const Regex re(with_names(R"(^(if|for|else)(?!{NAME_CHAR}))"));
  Match m;
  if (!re.match(f.line, &m) || f.line.ends_with(':')) return;
  f.reasons.push_back(hint::missing_colon(m.group(1)));
  f.line += ':';
}

// /being/ written without a slash, in capitals or misspelt. Letters of
// other scripts (a byte-order mark among them) are no misspelling of it.
bool fix_entry(LineFix& f) {
  std::string bare;
  for (char c : text::ascii_lower(f.line)) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
    if (c != '/') bare += c;
  }
  if (f.line == "/being/" || !(bare == "being" || nearest_name(bare, {"being"}))) return false;
  f.line = "/being/";
  f.reasons.push_back(hint::entry_line());
  return true;
}

}  // namespace

LineFix fix_line(const std::string& statement, bool first_line) {
  LineFix f{statement, {}, {}};
  if (first_line && fix_entry(f)) return f;
  fix_punctuation(f);
  fix_open_quote(f);
  fix_head(f);
  fix_wait(f);
  fix_colon(f);
  return f;
}

}  // namespace kiv::hints
