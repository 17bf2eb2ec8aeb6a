// The core statement forms: printing, assignment, loops, branches, random
// numbers, input, keyboard reading and waiting.
//
// Each form reads the trimmed statement text; where it may stand and which
// import it needs are the statement table's business (statement_rules.cpp).
// Digit runs are Unicode decimal digits; a run too long for 64 bits
// saturates, and its range is judged when the statement runs.
#include <algorithm>
#include <charconv>
#include <limits>

#include "core/expr/syntax.h"
#include "core/model/messages.h"
#include "core/model/records.h"
#include "core/model/text.h"
#include "core/parser/forms.h"
#include "core/parser/regex.h"

namespace kiv {

namespace {

bool starts_with(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// A run of Unicode digits that a pattern has already accepted.
int64_t whole(std::string_view digits) { return text::parse_int(digits).value_or(0); }

// Digits with an optional fraction, already accepted by the wait pattern.
double decimal(std::string_view digits) {
  const std::string ascii = text::ascii_digits(digits);
  double d = 0;
  const auto r = std::from_chars(ascii.data(), ascii.data() + ascii.size(), d);
  if (r.ec == std::errc::result_out_of_range) {
    // Without sign or exponent only a huge whole part overflows; anything
    // else out of range is a fraction too small to tell from zero.
    const bool huge = ascii.find_first_not_of('0') < ascii.find('.');
    d = huge ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return d;
}

// PRINT, or PRINT_C when a colour suffix was written.
NodePtr print_node(int line, const Match& m, int color_group) {
  const bool colored = m.has(color_group);
  auto n = make_node(colored ? Kind::PRINT_C : Kind::PRINT, line);
  if (colored) n->set_color(whole(m.group(color_group)));
  return n;
}

// The concatenating print, ^print\s*\(\s*(.+?)\s*\)(?:\s*c\s*=\s*(\d+))?\s*$,
// matched in linear time. Run as one pattern, its lazy group costs a
// backtracking engine time quadratic in the white space between the
// parentheses: seconds for one long line, which the editor's highlighter
// would spend on the interface thread. What follows the closing parenthesis
// can hold no ")", so that parenthesis is the line's last one, and the group
// is what lies between the white space after "(" and the white space before
// it, provided it stays on one line.
struct ConcatPrint {
  std::string_view inner;
  std::optional<std::string_view> color;
};

std::optional<ConcatPrint> match_concat_print(std::string_view c) {
  static const Regex head(R"(^print\s*\(\s*)");
  static const Regex tail(R"(\)(?:\s*c\s*=\s*(\d+))?\s*$)");
  static const Regex space(R"(\s)");
  static const Regex one_line(R"(.+)");
  Match h, t, l;
  if (!starts_with(c, "print") || !head.match(c, &h)) return std::nullopt;
  const size_t open = h.end();
  const size_t close = c.rfind(')');
  if (close == std::string_view::npos || close < open || !tail.match(c, &t, close)) return std::nullopt;
  size_t end = close;
  while (end > open) {
    size_t prev = end - 1;
    while (prev > open && (static_cast<unsigned char>(c[prev]) & 0xC0) == 0x80) --prev;
    if (!space.match(c, nullptr, prev)) break;
    end = prev;
  }
  // Only white space inside: never a concatenation.
  if (end == open) return std::nullopt;
  if (!one_line.match(c, &l, open) || l.end() < end) return std::nullopt;
  ConcatPrint m{c.substr(open, end - open), std::nullopt};
  if (t.has(1)) m.color = t.group(1);
  return m;
}

// A block head `^KEYWORD\s+(.+):\s*$`, matched in linear time: as one
// pattern, the engine gives back the white space after the keyword one
// character at a time and rescans the rest of the line for each, which takes
// seconds on one long line. Only white space may follow the colon, so it is
// the line's last one; the group starts after the white space behind the
// keyword, unless nothing else is left, when it is the last of that white
// space.
std::optional<std::string_view> match_head_condition(std::string_view c, const Regex& keyword) {
  static const Regex colon_tail(R"(:\s*$)");
  static const Regex one_line(R"(.+)");
  Match k, l;
  if (!keyword.match(c, &k)) return std::nullopt;
  size_t start = k.end();
  const size_t colon = c.rfind(':');
  if (colon == std::string_view::npos || colon < start || !colon_tail.match(c, nullptr, colon)) return std::nullopt;
  if (colon == start) {
    size_t prev = start - 1;
    while ((static_cast<unsigned char>(c[prev]) & 0xC0) == 0x80) --prev;
    // The keyword keeps at least one white-space character for itself.
    if (prev == k.end(1)) return std::nullopt;
    start = prev;
  }
  if (!one_line.match(c, &l, start) || l.end() < colon) return std::nullopt;
  return c.substr(start, colon - start);
}

bool is_word_char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// The next "and" standing as a word outside quotes, from `from` on.
size_t find_and_word(std::string_view s, size_t from) {
  char quote = 0;
  for (size_t i = from; i < s.size(); ++i) {
    const char c = s[i];
    if (quote) {
      if (c == quote) quote = 0;
      continue;
    }
    if (c == '"' || c == '\'') {
      quote = c;
      continue;
    }
    if (s.compare(i, 3, "and") == 0 && (i == 0 || !is_word_char(s[i - 1])) &&
        (i + 3 >= s.size() || !is_word_char(s[i + 3])) &&
        (i == 0 || (static_cast<unsigned char>(s[i - 1]) & 0x80) == 0) &&
        (i + 3 >= s.size() || (static_cast<unsigned char>(s[i + 3]) & 0x80) == 0))
      return i;
  }
  return std::string_view::npos;
}

std::optional<ConcatPart> concat_part(std::string_view piece) {
  if (piece.empty()) return std::nullopt;
  const char q = piece.front();
  if ((q == '"' || q == '\'') && piece.back() == q) {
    // A lone quote character is both ends of itself and holds the empty text.
    const std::string_view inner = piece.size() >= 2 ? piece.substr(1, piece.size() - 2) : std::string_view{};
    return ConcatPart{false, std::string(inner)};
  }
  if (text::is_name(piece)) return ConcatPart{true, std::string(piece)};
  return std::nullopt;
}

}  // namespace

// ---- Forms ----

FormResult form_old_comment(std::string_view c, const StatementCtx&) {
  if (!starts_with(c, "//")) return FormResult::none();
  return FormResult::fail(err(ERR_DEPRECATED, std::string(c) + "（请写成 ^注释内容^）"));
}

FormResult form_print_fixed(std::string_view c, const StatementCtx& x) {
  static const Regex text_color(R"re(^print\s*\(\s*"([^"]*)"\s*\)\s*c\s*=\s*(\d+)\s*$)re");
  static const Regex text_plain(R"re(^print\s*\(\s*"([^"]*)"\s*\)\s*$)re");
  static const Regex str_color(with_names(R"(^print\s*\(\s*str\s+({NAME})\s*\)\s*c\s*=\s*(\d+)\s*$)"));
  static const Regex str_plain(with_names(R"(^print\s*\(\s*str\s+({NAME})\s*\)\s*$)"));
  static const Regex item_plain(with_names(R"(^print\s*\(\s*int\s+(\d+)\s+({NAME})\s*\)\s*$)"));
  static const Regex item_color(with_names(R"(^print\s*\(\s*int\s+(\d+)\s+({NAME})\s*\)\s*c\s*=\s*(\d+)\s*$)"));
  static const Regex name_plain(with_names(R"(^print\s*\(\s*({NAME})\s*\)\s*$)"));
  if (!starts_with(c, "print")) return FormResult::none();
  Match m;
  if (text_color.match(c, &m) || text_plain.match(c, &m)) {
    auto n = print_node(x.line, m, 2);
    n->set_text(m.str(1));
    return FormResult::of(n);
  }
  if (str_color.match(c, &m) || str_plain.match(c, &m)) {
    auto n = print_node(x.line, m, 2);
    n->set_ref(m.str(1));
    n->set_str_mode(true);
    return FormResult::of(n);
  }
  if (item_plain.match(c, &m) || item_color.match(c, &m)) {
    auto n = print_node(x.line, m, 3);
    n->set_ref(m.str(2));
    n->set_list_index(whole(m.group(1)));
    return FormResult::of(n);
  }
  if (name_plain.match(c, &m)) {
    auto n = make_node(Kind::PRINT, x.line);
    n->set_ref(m.str(1));
    n->set_str_mode(false);
    return FormResult::of(n);
  }
  return FormResult::none();
}

FormResult form_print_concat(std::string_view c, const StatementCtx& x) {
  const auto m = match_concat_print(c);
  if (!m) return FormResult::none();
  auto parts = parse_concat_parts(m->inner);
  if (!parts) return FormResult::none();
  auto n = make_node(m->color ? Kind::PRINT_C : Kind::PRINT, x.line);
  if (m->color) n->set_color(whole(*m->color));
  n->set_concat(std::move(*parts));
  return FormResult::of(n);
}

// print(EXPR) and print(str EXPR), with an optional colour: any expression
// that the fixed forms did not take. A text that is no expression stays an
// unrecognised line.
FormResult form_print_expr(std::string_view c, const StatementCtx& x) {
  static const Regex str_word(R"(^str\s+)");
  const auto m = match_concat_print(c);
  if (!m) return FormResult::none();
  std::string_view inner = m->inner;
  Match s;
  const bool str_mode = str_word.match(inner, &s);
  if (str_mode) inner = text::trim(inner.substr(s.end()));
  if (inner.empty() || expr::parse(inner, expr::AndMeans::Concat).broken()) return FormResult::none();
  auto n = make_node(m->color ? Kind::PRINT_C : Kind::PRINT, x.line);
  if (m->color) n->set_color(whole(*m->color));
  n->set_expr(std::string(inner));
  n->set_str_mode(str_mode);
  return FormResult::of(n);
}

// A learner who glued a move or a button onto a print gets told why, instead
// of an unrecognised line.
FormResult form_print_glued(std::string_view c, const StatementCtx&) {
  constexpr std::string_view kOpen = "print(";
  if (!starts_with(c, kOpen)) return FormResult::none();
  const std::string_view rest = text::trim(c.substr(kOpen.size()));
  const bool glued = rest.find("/m/") != std::string_view::npos || rest.find("sm:") != std::string_view::npos ||
                     rest.find("按钮") != std::string_view::npos;
  if (!glued) return FormResult::none();
  return FormResult::fail(
      err(ERR_SYNTAX, std::string(c) + "（KIV 一行只能写一条语句，请把 print 和后面的语句分行写）"));
}

// for(COUNT): the count is any expression. A parenthesised comparison is
// the condition of a conditional loop instead: for (a > 3):
FormResult form_for_n(std::string_view c, const StatementCtx& x) {
  static const Regex head(R"(^for\s*\()");
  static const Regex tail(R"(^\s*:?\s*$)");
  Match h;
  if (!head.match(c, &h)) return FormResult::none();
  const size_t close = expr::find_top_level(c, ')', h.end());
  if (close == std::string_view::npos || !tail.match(c.substr(close + 1))) return FormResult::none();
  const std::string_view count = text::trim(c.substr(h.end(), close - h.end()));
  if (count.empty()) return FormResult::none();
  auto n = make_node(Kind::FOR_N, x.line);
  if (text::is_digits(count)) {
    n->set_count(whole(count));
    return FormResult::of(n);
  }
  const expr::Parsed parsed = expr::parse(count);
  const expr::Syntax& root = *parsed.root;
  if (parsed.broken()) return FormResult::none();
  if (root.kind == expr::SyntaxKind::Binary &&
      (expr::is_comparison(root.op) || root.op == expr::BinOp::And || root.op == expr::BinOp::Or))
    return FormResult::none();
  n->set_count_ref(std::string(count));
  return FormResult::of(n);
}

FormResult form_for_c(std::string_view c, const StatementCtx& x) {
  static const Regex keyword(R"(^(for)\s+)");
  const auto condition = match_head_condition(c, keyword);
  if (!condition) return FormResult::none();
  const std::string_view bare = text::trim(*condition);
  if (text::is_digits(bare))
    return FormResult::fail(
        err(ERR_SYNTAX, std::string(c) + "（计次循环要写括号，正确写法: for(" + std::string(bare) + "):）"));
  auto n = make_node(Kind::FOR_C, x.line);
  n->set_condition(std::string(*condition));
  return FormResult::of(n);
}

FormResult form_if(std::string_view c, const StatementCtx& x) {
  static const Regex keyword(R"(^(if)\s+)");
  const auto condition = match_head_condition(c, keyword);
  if (!condition) return FormResult::none();
  auto n = make_node(Kind::IF, x.line);
  n->set_condition(std::string(*condition));
  return FormResult::of(n);
}

// A program line takes only "else:"; inside a line the colon may be left out.
FormResult form_else(std::string_view c, const StatementCtx& x) {
  if (c != "else:" && (x.where != Where::Inline || c != "else")) return FormResult::none();
  return FormResult::of(make_node(Kind::ELSE, x.line));
}

FormResult form_bad_if(std::string_view c, const StatementCtx&) {
  if (!starts_with(c, "if ") && !starts_with(c, "if(")) return FormResult::none();
  return FormResult::fail(err(ERR_SYNTAX, msg::usage_hint(c, "if 条件:")));
}

FormResult form_bad_for(std::string_view c, const StatementCtx&) {
  if (!starts_with(c, "for ") && !starts_with(c, "for(")) return FormResult::none();
  return FormResult::fail(err(ERR_SYNTAX, std::string(c) + "（计次循环要写括号: for(次数):，条件循环: for 条件:）"));
}

FormResult form_bm_rand(std::string_view c, const StatementCtx& x) {
  static const Regex re(with_names(R"(^({NAME})\s*=\s*bm\s*/\s*(-?\d+|{NAME})\s*/\s*(-?\d+|{NAME})\s*$)"));
  Match m;
  if (!re.match(c, &m)) return FormResult::none();
  auto n = make_node(Kind::BM_RAND, x.line);
  n->set_name(m.str(1));
  n->set_lo(m.str(2));
  n->set_hi(m.str(3));
  return FormResult::of(n);
}

FormResult form_bm_bare(std::string_view c, const StatementCtx&) {
  if (!starts_with(c, "bm/")) return FormResult::none();
  return FormResult::fail(err(ERR_SYNTAX, msg::random_form()));
}

// wait(SECONDS): digits with an optional fraction are the seconds; any other
// expression is evaluated when the wait runs.
FormResult form_wait(std::string_view c, const StatementCtx& x) {
  static const Regex re(R"(^wait\s*\(\s*(\d+(?:\.\d+)?)\s*\)\s*$)", Regex::Caseless);
  static const Regex any(R"(^wait\s*\((.*)\)\s*$)", Regex::Caseless);
  Match m;
  if (re.match(c, &m)) {
    auto n = make_node(Kind::WAIT, x.line);
    n->set_seconds(decimal(m.group(1)));
    return FormResult::of(n);
  }
  if (!any.match(c, &m) || expr::find_top_level(m.group(1), ')') != std::string_view::npos) return FormResult::none();
  const std::string_view seconds = text::trim(m.group(1));
  if (seconds.empty() || expr::parse(seconds).broken()) return FormResult::none();
  auto n = make_node(Kind::WAIT, x.line);
  n->set_expr(std::string(seconds));
  return FormResult::of(n);
}

FormResult form_input(std::string_view c, const StatementCtx& x) {
  static const Regex re(with_names(R"re(^({NAME})\s*=\s*input\s*\(\s*"([^"]*)"\s*\)\s*$)re"));
  Match m;
  if (!re.match(c, &m)) return FormResult::none();
  auto n = make_node(Kind::INPUT, x.line);
  n->set_name(m.str(1));
  n->set_prompt(m.str(2));
  return FormResult::of(n);
}

FormResult form_open_key(std::string_view c, const StatementCtx& x) {
  if (c != "open key") return FormResult::none();
  return FormResult::of(make_node(Kind::OPEN_KEY, x.line));
}

FormResult form_die_key(std::string_view c, const StatementCtx& x) {
  if (c != "die key") return FormResult::none();
  return FormResult::of(make_node(Kind::DIE_KEY, x.line));
}

FormResult form_key_read(std::string_view c, const StatementCtx& x) {
  static const Regex re(with_names(R"(^({NAME})\s*=\s*<key>\s*$)"));
  Match m;
  if (!re.match(c, &m)) return FormResult::none();
  auto n = make_node(Kind::KEY_READ, x.line);
  n->set_name(m.str(1));
  return FormResult::of(n);
}

// NAME[K] = VALUE changes element K of a list.
FormResult element_assign(std::string_view c, const StatementCtx& x) {
  static const Regex head(with_names(R"(^({NAME})\s*\[)"));
  static const Regex value(R"(^\s*=\s*(.+)$)");
  Match h, v;
  if (!head.match(c, &h)) return FormResult::none();
  const size_t close = expr::find_top_level(c, ']', h.end());
  if (close == std::string_view::npos || !value.match(c.substr(close + 1), &v)) return FormResult::none();
  const std::string_view position = text::trim(c.substr(h.end(), close - h.end()));
  if (position.empty()) return FormResult::none();
  auto n = make_node(Kind::ASSIGN, x.line);
  n->set_name(h.str(1));
  n->set_item(std::string(position));
  n->set_value(Value(text::trim(v.group(1))));
  return FormResult::of(n);
}

FormResult form_assign(std::string_view c, const StatementCtx& x) {
  static const Regex re(with_names(R"(^({NAME})\s*=\s*(.+)$)"));
  Match m;
  if (!re.match(c, &m)) return element_assign(c, x);
  const std::string_view name = m.group(1);
  if (auto why = name_reserved(name)) return FormResult::fail(err(ERR_SYNTAX, *why));
  const std::string_view value = text::trim(m.group(2));
  auto n = make_node(Kind::ASSIGN, x.line);
  n->set_name(std::string(name));
  if (auto parts = x.where == Where::TopLevel ? parse_concat_parts(value) : std::nullopt)
    n->set_concat(std::move(*parts));
  else
    n->set_value(Value(value));
  return FormResult::of(n);
}

// Every proper name was taken by the assignment form, so what is left here
// begins with a digit.
FormResult form_bad_var_name(std::string_view c, const StatementCtx&) {
  static const Regex re(with_names(R"(^({NAME_CHAR}+)\s*=\s*(.+)$)"));
  Match m;
  if (!re.match(c, &m)) return FormResult::none();
  return FormResult::fail(err(ERR_IDENTITY, msg::bad_name(msg::NameOf::Variable, m.group(1))));
}

// "and" joins where it stands as a word outside quotes; every piece must then
// be a whole quoted text or a name. Anything else joined by "and" is an
// expression whose parts are evaluated (see the assignment's value).
std::optional<Concat> parse_concat_parts(std::string_view text) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  for (size_t at = find_and_word(text, 0); at != std::string_view::npos; at = find_and_word(text, at + 3)) {
    pieces.push_back(text.substr(start, at - start));
    start = at + 3;
  }
  if (pieces.empty()) return std::nullopt;
  pieces.push_back(text.substr(start));
  Concat parts;
  for (std::string_view piece : pieces) {
    auto part = concat_part(text::trim(piece));
    if (!part) return std::nullopt;
    parts.push_back(std::move(*part));
  }
  return parts;
}

std::optional<std::string> name_reserved(std::string_view name) {
  const std::string lower = text::ascii_lower(name);
  if (std::find(RESERVED_NAMES.begin(), RESERVED_NAMES.end(), lower) == RESERVED_NAMES.end()) return std::nullopt;
  const std::string quoted = "'" + std::string(name) + "'";
  if (lower == "xy") return quoted + " 是坐标保留字：只能读按钮坐标（如 x(球)），不能当变量名";
  return quoted + " 是 KIV 关键词，不能当变量名";
}

}  // namespace kiv
