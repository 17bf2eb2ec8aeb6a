#include "core/hints/value_fixes.h"

#include <algorithm>
#include <string_view>

#include "core/model/hint_texts.h"
#include "core/model/text.h"
#include "core/parser/regex.h"

namespace kiv::hints {

namespace {

// A name, and the start of one not glued to a name before it.
const std::string kName = R"([A-Za-z_\x{4e00}-\x{9fa5}][A-Za-z0-9_\x{4e00}-\x{9fa5}]*)";
const std::string kApart = R"((?<![A-Za-z0-9_\x{4e00}-\x{9fa5}]))";

// Where each byte of s stands outside quoted text.
std::vector<bool> outside_quotes(std::string_view s) {
  std::vector<bool> out(s.size());
  char open = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    out[i] = !open && c != '"' && c != '\'';
    if (open) {
      if (c == open) open = 0;
    } else if (c == '"' || c == '\'') {
      open = c;
    }
  }
  return out;
}

// a.append(v) -> a = a + [v]
std::optional<ValueFix> append_call(const std::string& s) {
  static const Regex re("^(" + kName + R"re()\s*\.\s*append\s*\((.+)\)$)re");
  Match m;
  if (!re.match(s, &m)) return std::nullopt;
  const std::string name = m.str(1), item(text::trim(m.group(2)));
  return ValueFix{hint::list_append(name), name + " = " + name + " + [" + item + "]"};
}

// len a -> len(a), every time outside quotes.
std::optional<ValueFix> len_without_brackets(const std::string& s) {
  static const Regex re(kApart + R"(len\s+()" + kName + ")");
  const std::vector<bool> outside = outside_quotes(s);
  std::string out;
  std::string first;
  size_t at = 0;
  Match m;
  for (size_t from = 0; re.search(s, &m, from); from = m.end(0)) {
    if (!outside[m.start(0)]) continue;
    out += s.substr(at, m.start(0) - at) + "len(" + m.str(1) + ")";
    at = m.end(0);
    if (first.empty()) first = m.str(1);
  }
  if (first.empty()) return std::nullopt;
  out += s.substr(at);
  return ValueFix{hint::len_needs_brackets(first), out};
}

// a(0) -> a[0] for a list a, every time outside quotes.
std::optional<ValueFix> element_in_round_brackets(const std::string& s, const NameList& lists) {
  static const Regex re(kApart + "(" + kName + R"re()\s*\(([^()"']*)\))re");
  const std::vector<bool> outside = outside_quotes(s);
  std::string out;
  std::string first;
  size_t at = 0;
  Match m;
  for (size_t from = 0; re.search(s, &m, from); from = m.end(0)) {
    const std::string name = m.str(1);
    if (!outside[m.start(0)] || !lists.contains(name)) continue;
    out += s.substr(at, m.start(0) - at) + name + "[" + std::string(text::trim(m.group(2))) + "]";
    at = m.end(0);
    if (first.empty()) first = name;
  }
  if (first.empty()) return std::nullopt;
  out += s.substr(at);
  return ValueFix{hint::element_needs_square_brackets(first), out};
}

// "得分：" + score -> "得分：" and score: a + with quoted text on either side.
std::optional<ValueFix> text_joined_with_plus(const std::string& s) {
  const std::vector<bool> outside = outside_quotes(s);
  std::string out;
  bool changed = false;
  size_t at = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '+' || !outside[i]) continue;
    size_t b = i, e = i + 1;
    while (b > 0 && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
    while (e < s.size() && (s[e] == ' ' || s[e] == '\t')) ++e;
    // Outside quotes here, so a quote before closes a text and one after opens one.
    const bool text_before = b > 0 && (s[b - 1] == '"' || s[b - 1] == '\'');
    const bool text_after = e < s.size() && (s[e] == '"' || s[e] == '\'');
    if (!text_before && !text_after) continue;
    out += s.substr(at, b - at) + " and ";
    at = e;
    changed = true;
  }
  if (!changed) return std::nullopt;
  out += s.substr(at);
  return ValueFix{hint::text_joined_with_and(), out};
}

}  // namespace

std::optional<ValueFix> fix_value(const std::string& statement, const NameList& lists) {
  if (auto f = append_call(statement)) return f;
  if (auto f = len_without_brackets(statement)) return f;
  if (auto f = element_in_round_brackets(statement, lists)) return f;
  return text_joined_with_plus(statement);
}

}  // namespace kiv::hints
