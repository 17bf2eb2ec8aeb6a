// The parse driver: source layout, the classification cascade and the
// phases after it.
//
// parse() walks the program in five steps (popup blocks joined, entry line
// checked, comments removed, every line classified, unrecognised lines
// reported) and then runs the whole-program phases, each only when the
// phases before it found nothing. The classification is an ordered table of
// rows; the first row that settles a line decides it.
#include <algorithm>
#include <map>

#include "core/model/text.h"
#include "core/parser/forms.h"
#include "core/parser/parse.h"
#include "core/parser/regex.h"
#include "core/parser/rows.h"

namespace kiv {

Row accept(ParseState& st, const LineCtx& c, NodePtr node) {
  st.flat.push_back({c.indent, std::move(node), c.line});
  return Row::Done;
}

Row reject(ParseState& st, const LineCtx& c, std::string message) {
  st.errors.push_back({c.line, std::move(message)});
  st.reported.insert(c.line);
  st.flat.push_back({c.indent, nullptr, c.line});
  return Row::Done;
}

Row reject_no_entry(ParseState& st, const LineCtx& c, std::string message) {
  st.errors.push_back({c.line, std::move(message)});
  st.reported.insert(c.line);
  return Row::Done;
}

namespace {

constexpr std::string_view kPop = "{pop}";

// Step 1: split at line feeds and join each {pop} block into one line.
void split_logical_lines(std::string_view src, ParseState& st) {
  std::vector<std::string_view> raw;
  size_t pos = 0;
  while (true) {
    const size_t nl = src.find('\n', pos);
    raw.push_back(src.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos));
    if (nl == std::string_view::npos) break;
    pos = nl + 1;
  }
  for (size_t i = 0; i < raw.size(); ++i) {
    const int ln = static_cast<int>(i) + 1;
    if (text::trim(raw[i]) != kPop) {
      st.lines.push_back({std::string(raw[i]), ln});
      continue;
    }
    size_t close = i + 1;
    while (close < raw.size() && text::trim(raw[close]) != kPop) ++close;
    if (close >= raw.size()) {
      st.pre_errors.push_back({ln, err(ERR_SYNTAX, "弹窗块缺少结尾 {pop}（{pop} 和 {pop} 要成对出现）")});
      st.lines.push_back({"", ln});
      continue;
    }
    std::string joined;
    for (size_t k = i + 1; k < close; ++k) {
      if (k > i + 1) joined += '\n';
      joined.append(raw[k]);
    }
    // The opening line's leading white space, then the block.
    std::string block(raw[i].substr(0, raw[i].find(kPop)));
    block += kPop;
    block += text::trim(joined);
    block += kPop;
    st.lines.push_back({std::move(block), ln});
    i = close;
  }
}

// The rows of the classification table, in order.
constexpr RowFn kRows[] = {
    row_deprecated_comment,  // 1
    row_print_fixed,         // 2-8
    row_print_concat,        // 9
    row_print_plus,          // 10
    row_legacy_button,       // 11
    row_for_n,               // 12
    row_for_c,               // 13
    row_if,                  // 14
    row_else,                // 15
    row_popup,               // 16
    row_die_pop,             // 17
    row_popup_tag,           // 18
    row_bm_rand,             // 19
    row_input,               // 20
    row_open_key,            // 21
    row_die_key,             // 22
    row_key_read,            // 23
    row_bm_bare,             // 24
    row_touch,               // 25
    row_xym,                 // 26
    row_declaration,         // 27
    row_hide,                // 28
    row_show,                // 29
    row_import,              // 30
    row_bad_import,          // 31
    row_smooth_colon,        // 32
    row_smooth,              // 33
    row_music_move,          // 34
    row_wait,                // 35
    row_func_def,            // 36
    row_func_call,           // 37
    row_botlight,            // 38
    row_assign,              // 39
    row_bad_var_name,        // 40
    row_library,             // 41
};

// Step 4.4: a line of several statements joined by "#".
bool try_joined_line(ParseState& st, const LineCtx& c) {
  if (c.content.find('#') == std::string_view::npos) return false;
  NodeList pieces;
  size_t pos = 0;
  while (pos <= c.content.size()) {
    size_t hash = c.content.find('#', pos);
    if (hash == std::string_view::npos) hash = c.content.size();
    const std::string_view piece = text::trim(c.content.substr(pos, hash - pos));
    pos = hash + 1;
    if (piece.empty()) continue;
    FormResult r = parse_inline_stmt(piece, c.line, st.sm_imported, st.imported_libs);
    if (!r.node || r.error) return false;
    pieces.push_back(std::move(r.node));
  }
  if (pieces.empty()) return false;
  if (pieces.size() == 1) {
    accept(st, c, std::move(pieces[0]));
  } else {
    auto multi = make_node(Kind::MULTI, c.line);
    *multi->body = std::move(pieces);
    accept(st, c, std::move(multi));
  }
  return true;
}

void classify(ParseState& st, const LineCtx& c) {
  if (try_joined_line(st, c)) return;
  for (RowFn row : kRows) {
    if (row(st, c) == Row::Done) return;
  }
  st.flat.push_back({c.indent, nullptr, c.line});  // row 42: reported in step 5
}

// Step 5: every absent entry not yet reported.
void report_unrecognised(ParseState& st) {
  std::map<int, std::string_view> raw_of;
  for (const LogicalLine& l : st.lines) raw_of.emplace(l.line, l.text);
  for (const FlatEntry& e : st.flat) {
    if (e.node || st.reported.count(e.line)) continue;
    const std::string_view t = text::trim(raw_of[e.line]);
    const bool chinese = text::starts_with_chinese(t) || (!t.empty() && t[0] == '/' && text::contains_chinese(t));
    std::string msg = chinese ? "名字不能用中文（公告规则：变量名/按钮名/函数名只能字母开头，由字母、数字、下划线组成）: " + std::string(t)
                              : err(ERR_SIGNAL, t);
    st.errors.push_back({e.line, std::move(msg)});
    st.reported.insert(e.line);
  }
}

std::vector<Diagnostic> sorted(std::vector<Diagnostic> d) {
  std::stable_sort(d.begin(), d.end(), [](const Diagnostic& a, const Diagnostic& b) { return a.line < b.line; });
  return d;
}

}  // namespace

std::string strip_inline_comments(std::string_view raw) {
  std::string out;
  out.reserve(raw.size());
  char quote = 0;
  size_t i = 0;
  while (i < raw.size()) {
    const char ch = raw[i];
    if (quote) {
      out += ch;
      if (ch == quote) quote = 0;
      ++i;
      continue;
    }
    if (ch == '"' || ch == '\'') {
      quote = ch;
      out += ch;
      ++i;
      continue;
    }
    if (raw.substr(i, 3) == "\xE2\x86\x90") break;  // "←" ends the line
    if (ch == '^') {
      const size_t close = raw.find('^', i + 1);
      if (close != std::string_view::npos) {
        i = close + 1;
        continue;
      }
    }
    out += ch;
    ++i;
  }
  out.resize(text::trim_right(out).size());
  return out;
}

ParseResult parse(std::string_view source_in) {
  const std::string source = text::is_valid_utf8(source_in) ? std::string(source_in) : text::sanitize_utf8(source_in);
  ParseState st;
  split_logical_lines(source, st);

  // Step 2: the entry line.
  if (st.lines.empty() || text::trim(st.lines[0].text) != "/being/")
    return {std::nullopt, {{1, err(ERR_GENESIS, "第 1 行必须写 /being/ 作为程序入口")}}};

  // Steps 3 and 4: every later line, comments removed, classified.
  for (size_t i = 1; i < st.lines.size(); ++i) {
    if (st.skip_lines.count(i)) continue;
    const std::string stripped = strip_inline_comments(st.lines[i].text);
    const std::string_view content = text::trim(stripped);
    if (content.empty() || content[0] == '#') continue;
    LineCtx c{content, st.lines[i].line, text::leading_space_count(st.lines[i].text), i};
    classify(st, c);
  }
  report_unrecognised(st);

  // Step 6: whole-program phases, each only after a clean one.
  check_names(st);
  st.errors.insert(st.errors.end(), st.pre_errors.begin(), st.pre_errors.end());
  if (!st.errors.empty()) return {std::nullopt, sorted(std::move(st.errors))};

  check_head_indentation(st);
  if (!st.errors.empty()) return {std::nullopt, sorted(std::move(st.errors))};

  NodeListPtr root = build_tree(st);
  if (!st.errors.empty()) return {std::nullopt, sorted(std::move(st.errors))};
  return {std::move(*root), {}};
}

// ---- Rows of the driver itself ----

Row row_deprecated_comment(ParseState& st, const LineCtx& c) {
  if (c.content.substr(0, 2) != "//") return Row::NoMatch;
  return reject(st, c, err(ERR_DEPRECATED, std::string(c.content) + "（请写成 ^注释内容^）"));
}

}  // namespace kiv
