#include "core/hints/hints.h"

#include <algorithm>
#include <set>

#include "core/hints/line_fixes.h"
#include "core/hints/near_names.h"
#include "core/hints/program_facts.h"
#include "core/hints/value_fixes.h"
#include "core/interp/quotes.h"
#include "core/model/hint_texts.h"
#include "core/model/text.h"
#include "core/parser/parse.h"
#include "core/parser/regex.h"

namespace kiv {

using hints::nearest_name;
using hints::ProgramFacts;

namespace {

// Each hint with a corrected line costs a parse of the whole program, and the
// editor asks after every pause in typing: a program with more faults than
// this gets hints for its first ones only.
constexpr size_t kMostHinted = 12;

std::string indentation(const std::string& raw) { return raw.substr(0, raw.find_first_not_of(" \t")); }

// The program with one line replaced parses without a fault on that line.
bool parses_with(const ProgramFacts& f, int line, const std::string& statement) {
  std::string source;
  for (size_t i = 0; i < f.lines.size(); ++i) {
    source += static_cast<int>(i) + 1 == line ? indentation(f.lines[i]) + statement : f.lines[i];
    source += '\n';
  }
  for (const Diagnostic& d : parse(source).errors)
    if (d.line == line) return false;
  return true;
}

// Whether the character starting at `at`, or ending just before it, may go on
// a name.
bool name_char_at(const std::string& s, size_t at) {
  if (at >= s.size()) return false;
  size_t i = at;
  return text::is_name_char(text::next_cp(s, i));
}

bool name_char_before(const std::string& s, size_t at) {
  if (at == 0) return false;
  size_t start = at - 1;
  while (start > 0 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
  return name_char_at(s, start);
}

// Every occurrence of `word` as a whole word outside quotes, replaced.
std::string replace_word(const std::string& s, const std::string& word, const std::string& by) {
  std::string out;
  char open = 0;
  for (size_t i = 0; i < s.size();) {
    const char c = s[i];
    if (open) {
      if (c == open) open = 0;
    } else if (c == '"' || c == '\'') {
      open = c;
    } else if (s.compare(i, word.size(), word) == 0 && !name_char_before(s, i) && !name_char_at(s, i + word.size())) {
      out += by;
      i += word.size();
      continue;
    }
    out += c;
    ++i;
  }
  return out;
}

std::string joined(const std::vector<std::string>& reasons) {
  std::string s;
  for (const std::string& r : reasons) s += (s.empty() ? "" : "；") + r;
  return s;
}

std::optional<Hint> fixed_hint(const ProgramFacts& f, int line, const std::string& reasons, const std::string& fixed) {
  if (!parses_with(f, line, fixed)) return std::nullopt;
  return Hint{line, hint::with_fix(reasons, fixed), fixed};
}

// A name the program does not define: a near one it does, or a word that
// was meant as text. A Chinese word is most likely text wherever it stands,
// and surely so where a condition compares with it (`if name = 小明:`), even
// when a variable of a near name exists; an English one only there.
std::optional<Hint> undefined_name_hint(const ProgramFacts& f, int line, const std::string& statement,
                                        const Fault& fault) {
  if (fault.subject.empty()) return std::nullopt;
  const std::string* name = &fault.subject;
  if (fault.kind == FaultKind::UndefinedFunction) {
    auto near = nearest_name(*name, f.functions.in_order());
    if (!near) return std::nullopt;
    return fixed_hint(f, line, hint::misspelt_function(*name, *near), replace_word(statement, *name, *near));
  }
  if (fault.kind != FaultKind::UndefinedVariable) return std::nullopt;
  static const Regex condition(R"(^(if|for)\s.*=)");
  const bool compared = condition.match(statement);
  const bool chinese = text::contains_chinese(*name);
  if (text::is_name(*name) && !(chinese && compared))
    if (auto near = nearest_name(*name, f.variables.in_order()))
      return fixed_hint(f, line, hint::misspelt_variable(*name, *near), replace_word(statement, *name, *near));
  if (!text::is_identifier(*name) || (text::is_name(*name) && !chinese && !compared)) return std::nullopt;
  const std::string fixed = replace_word(statement, *name, "\"" + *name + "\"");
  if (fixed == statement) return std::nullopt;
  return fixed_hint(f, line, hint::bare_word_is_text(*name), fixed);
}

bool has_ordering_or_logic(const std::string& statement) {
  for (std::string_view op : {">", "<", " and ", " or ", " AND ", " OR "})
    if (find_outside_quotes(statement, op) >= 0) return true;
  return false;
}

std::optional<Hint> hint_for(const ProgramFacts& f, const Diagnostic& d) {
  const std::string statement = hints::statement_text(f.lines[static_cast<size_t>(d.line) - 1]);
  if (statement.empty()) return std::nullopt;
  const hints::LineFix fix = hints::fix_line(statement, d.line == 1);
  if (!fix.reasons.empty())
    if (auto h = fixed_hint(f, d.line, joined(fix.reasons), fix.line)) return h;
  if (auto value = hints::fix_value(statement, f.lists))
    if (auto h = fixed_hint(f, d.line, value->reason, value->line)) return h;
  if (auto h = undefined_name_hint(f, d.line, statement, d.fault)) return h;
  if (!fix.punctuation.empty()) return Hint{d.line, fix.punctuation, std::nullopt};
  if (!f.kivif && d.fault.kind == FaultKind::CannotEvaluate && has_ordering_or_logic(statement))
    return Hint{d.line, hint::comparison_needs_import(), std::nullopt};
  return std::nullopt;
}

// `for n:` where n holds a number repeats until n holds, which it already
// does (or never will): for(n): was meant.
void lone_hints(const ProgramFacts& f, std::set<int>& hinted, std::vector<Hint>& out) {
  static const Regex loop(with_names(R"(^for\s+({NAME})\s*:$)"));
  for (size_t i = 0; i < f.lines.size(); ++i) {
    const int line = static_cast<int>(i) + 1;
    Match m;
    const std::string s = hints::statement_text(f.lines[i]);
    if (hinted.count(line) || !loop.match(s, &m)) continue;
    const std::string name = m.str(1);
    if (!f.numbers.contains(name)) continue;
    out.push_back({line, hint::condition_loop_over_number(name), "for(" + name + "):"});
    hinted.insert(line);
  }
}

}  // namespace

std::vector<Hint> find_hints(std::string_view source, const std::vector<Diagnostic>& located) {
  // The corrections walk the text by code points.
  const ProgramFacts facts = hints::read_facts(text::sanitize_utf8(source));
  std::vector<Hint> out;
  std::set<int> hinted;
  size_t tried = 0;
  for (const Diagnostic& d : located) {
    if (d.line < 1 || static_cast<size_t>(d.line) > facts.lines.size() || hinted.count(d.line)) continue;
    if (++tried > kMostHinted) break;
    if (auto h = hint_for(facts, d)) {
      hinted.insert(d.line);
      out.push_back(std::move(*h));
    }
  }
  lone_hints(facts, hinted, out);
  return out;
}

}  // namespace kiv
