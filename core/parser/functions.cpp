// Functions and the inline parser.
//
// Three places hold statements that the classification table never sees one
// line at a time: the pieces of a `#`-joined line, the statement of a touch
// line and the body of a function. They share one smaller parser with an
// order and messages of its own: a subset of the top-level forms, keyboard
// statements without their import gate, and assignments that never
// concatenate.
//
// A function body, whether written after the `/def/` head or on the indented
// lines below it, is gathered into one `#`-joined text, so both layouts (and
// any mix of them) are the same thing. Inside that text indentation is gone:
// an `if` or `for` opens a block that only an `else` can switch, so every
// statement after a block head belongs to it.
#include <string>
#include <string_view>
#include <vector>

#include "core/model/errors.h"
#include "core/model/text.h"
#include "core/parser/forms.h"
#include "core/parser/parse.h"
#include "core/parser/regex.h"
#include "core/parser/rows.h"

namespace kiv {
namespace {

bool starts_with(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// The pieces of a text split at every "#", trimmed, empty ones dropped.
std::vector<std::string_view> hash_pieces(std::string_view s) {
  std::vector<std::string_view> out;
  size_t pos = 0;
  while (pos <= s.size()) {
    size_t hash = s.find('#', pos);
    if (hash == std::string_view::npos) hash = s.size();
    const std::string_view piece = text::trim(s.substr(pos, hash - pos));
    if (!piece.empty()) out.push_back(piece);
    pos = hash + 1;
  }
  return out;
}

// ---- Function calls ----

using Args = std::vector<std::pair<std::string, std::string>>;

// A repeated parameter keeps the place it was first written at, so the
// arguments still bind in the order the learner sees first.
void put_arg(Args& args, std::string name, std::string value) {
  for (auto& [n, v] : args) {
    if (n == name) {
      v = std::move(value);
      return;
    }
  }
  args.emplace_back(std::move(name), std::move(value));
}

enum class CallFault { None, Form, Argument };

struct CallParse {
  NodePtr node;
  CallFault fault = CallFault::None;
  std::string rest;  // the arguments text not yet read, for an argument fault
};

// `def NAME /p=v/q=w`. The caller words the faults: the top level quotes the
// text, the inline parser does not.
CallParse parse_call(std::string_view c, int line) {
  static const Regex CALL_RE(R"(^def\s+([A-Za-z_][A-Za-z0-9_]*)\s*(.*)$)");
  static const Regex CALL_ARG_RE(R"(^/([A-Za-z_][A-Za-z0-9_]*)\s*=\s*([^/]+))");
  Match m;
  if (!CALL_RE.match(c, &m)) return {nullptr, CallFault::Form, {}};
  Args args;
  std::string_view rest = text::trim(m.group(2));
  while (!rest.empty()) {
    Match a;
    if (!CALL_ARG_RE.match(rest, &a)) return {nullptr, CallFault::Argument, std::string(rest)};
    put_arg(args, a.str(1), std::string(text::trim(a.group(2))));
    rest = text::trim(rest.substr(a.end()));
  }
  auto node = make_node(Kind::FUNC_CALL, line);
  node->name = m.str(1);
  node->args = std::move(args);
  return {std::move(node), CallFault::None, {}};
}

// ---- The inline parser ----

struct InlineCtx {
  int line;
  bool sm_imported;
  const ImportedLibs& libs;
};

using Step = FormResult (*)(std::string_view c, const InlineCtx& x);

FormResult step_print_concat(std::string_view c, const InlineCtx& x) { return form_print_concat(c, x.line); }
FormResult step_print_fixed(std::string_view c, const InlineCtx& x) { return form_print_fixed(c, x.line); }
FormResult step_wait(std::string_view c, const InlineCtx& x) { return form_wait(c, x.line); }
FormResult step_for_n(std::string_view c, const InlineCtx& x) { return form_for_n(c, x.line); }
FormResult step_for_c(std::string_view c, const InlineCtx& x) { return form_for_c(c, x.line); }
FormResult step_if(std::string_view c, const InlineCtx& x) { return form_if(c, x.line); }

FormResult step_else(std::string_view c, const InlineCtx& x) {
  if (c != "else" && c != "else:") return FormResult::none();
  return FormResult::of(make_node(Kind::ELSE, x.line));
}

// Inside a body a malformed head must not pass silently: there is no
// unrecognised-line pass to catch it later.
FormResult step_bad_if(std::string_view c, const InlineCtx&) {
  if (!starts_with(c, "if ") && !starts_with(c, "if(")) return FormResult::none();
  return FormResult::fail(err(ERR_SYNTAX, std::string(c) + "（正确写法: if 条件:）"));
}

FormResult step_bad_for(std::string_view c, const InlineCtx&) {
  if (!starts_with(c, "for ") && !starts_with(c, "for(")) return FormResult::none();
  return FormResult::fail(err(ERR_SYNTAX, std::string(c) + "（计次循环要写括号: for(次数):，条件循环: for 条件:）"));
}

FormResult step_smooth_colon(std::string_view c, const InlineCtx& x) {
  if (!starts_with(c, "sm:/m/")) return FormResult::none();
  return form_smooth_colon(c, x.line, x.sm_imported, false);
}

FormResult step_smooth(std::string_view c, const InlineCtx& x) {
  if (!starts_with(c, "/sm/")) return FormResult::none();
  return form_smooth(c, x.line, x.sm_imported, false);
}

FormResult step_music_move(std::string_view c, const InlineCtx& x) {
  if (!starts_with(c, "/m/")) return FormResult::none();
  return form_music_move(c, x.line);
}

FormResult step_hide(std::string_view c, const InlineCtx& x) { return form_hide(c, x.line); }

FormResult step_show(std::string_view c, const InlineCtx& x) {
  if (!starts_with(c, "/L/") && !starts_with(c, "/l/")) return FormResult::none();
  return form_show(c, x.line);
}

FormResult step_input(std::string_view c, const InlineCtx& x) { return form_input(c, x.line); }

FormResult step_key_switch(std::string_view c, const InlineCtx& x) {
  if (c == "open key") return FormResult::of(make_node(Kind::OPEN_KEY, x.line));
  if (c == "die key") return FormResult::of(make_node(Kind::DIE_KEY, x.line));
  return FormResult::none();
}

FormResult step_key_read(std::string_view c, const InlineCtx& x) { return form_key_read(c, x.line); }
FormResult step_assign(std::string_view c, const InlineCtx& x) { return form_assign(c, x.line, false); }

FormResult step_call(std::string_view c, const InlineCtx& x) {
  if (!starts_with(c, "def ")) return FormResult::none();
  CallParse p = parse_call(c, x.line);
  switch (p.fault) {
    case CallFault::Form:
      return FormResult::fail(err(ERR_ARG, "def 调用写错了（正确写法: def 名字 [/参数=值]）"));
    case CallFault::Argument:
      return FormResult::fail(err(ERR_ARG, "def 调用参数写错了（正确写法: def 名字 /参数=值/参数=值）"));
    case CallFault::None:
      break;
  }
  return FormResult::of(std::move(p.node));
}

FormResult step_library(std::string_view c, const InlineCtx& x) {
  return try_lib_parse(c, x.line, x.sm_imported, x.libs);
}

FormResult step_chinese(std::string_view c, const InlineCtx&) {
  if (!text::starts_with_chinese(c)) return FormResult::none();
  return FormResult::fail("名字不能是中文（公告规则：变量名/按钮名只能用字母开头，字母、数字、下划线组成）: " +
                          std::string(c));
}

FormResult step_unknown(std::string_view c, const InlineCtx&) {
  return FormResult::fail(err(ERR_SIGNAL, "函数体语句无法识别: " + std::string(c)));
}

// After the joined-pieces step, in this order; the first that recognises the
// text decides it, and the last recognises everything.
constexpr Step kSteps[] = {
    step_print_concat,  // before the fixed forms, which would not take "and"
    step_print_fixed,  step_wait,   step_for_n,      step_for_c,     step_if,
    step_else,         step_bad_if, step_bad_for,    step_smooth_colon, step_smooth,
    step_music_move,   step_hide,   step_show,       step_input,     step_key_switch,
    step_key_read,     step_assign, step_call,       step_library,   step_chinese,
    step_unknown,
};

// Several statements on one text. A call is never split: its argument values
// may hold "#", and a `/def/` head is its own form.
FormResult joined_pieces(std::string_view c, const InlineCtx& x) {
  if (c.find('#') == std::string_view::npos || starts_with(c, "/def/") || starts_with(c, "def "))
    return FormResult::none();
  NodeList nodes;
  for (std::string_view piece : hash_pieces(c)) {
    FormResult r = parse_inline_stmt(piece, x.line, x.sm_imported, x.libs);
    if (!r.node || r.error) return FormResult::none();
    nodes.push_back(std::move(r.node));
  }
  if (nodes.empty()) return FormResult::none();
  if (nodes.size() == 1) return FormResult::of(std::move(nodes[0]));
  auto multi = make_node(Kind::MULTI, x.line);
  *multi->body = std::move(nodes);
  return FormResult::of(std::move(multi));
}

// ---- Function definitions ----

// `/v/a/v/b` directly after the head; whatever follows is the body text.
std::vector<std::string> take_params(std::string& rest) {
  static const Regex DEF_PARAM_RE(R"(^/v/([A-Za-z_][A-Za-z0-9_]*))");
  std::vector<std::string> params;
  Match m;
  while (DEF_PARAM_RE.match(rest, &m)) {
    params.push_back(m.str(1));
    rest.erase(0, m.end());
  }
  return params;
}

// A body line's trimmed text without one trailing `^...^` comment.
std::string body_line_text(std::string_view raw) {
  static const Regex TRAILING_COMMENT_RE(R"(^(.*?)\^([^^]*)\^$)");
  const std::string_view t = text::trim(raw);
  Match m;
  if (TRAILING_COMMENT_RE.match(t, &m)) return std::string(text::trim(m.group(1)));
  return std::string(t);
}

struct GatheredBody {
  std::string text;   // "#" + statement text for every indented line
  size_t stop = 0;    // index of the first line that ended the body; lines.size() when none did
};

// The lines indented deeper than the head join its body, and the main loop
// never sees them again.
GatheredBody gather_indented_body(ParseState& st, const LineCtx& c) {
  GatheredBody out;
  size_t i = c.index + 1;
  for (; i < st.lines.size(); ++i) {
    const std::string& raw = st.lines[i].text;
    if (text::trim(raw).empty()) {
      st.skip_lines.insert(i);
      continue;
    }
    if (text::leading_space_count(raw) <= c.indent) break;
    out.text += '#';
    out.text += body_line_text(raw);
    st.skip_lines.insert(i);
  }
  out.stop = i;
  return out;
}

// A learner who writes the body as an unindented "#print(...)" line below the
// head has written a comment; say so before the bare "no body" message.
void probe_empty_body(ParseState& st, const LineCtx& c, const std::string& name, const std::string& rest,
                      size_t stop) {
  if (!rest.empty() || stop >= st.lines.size()) return;
  const std::string_view next = text::trim(st.lines[stop].text);
  if (!starts_with(next, "#")) return;
  st.errors.push_back({c.line, "函数 " + name + " 函数体为空：第 " + std::to_string(st.lines[stop].line) + " 行 \"" +
                                   std::string(next) +
                                   "\" 行首 # 是 KIV 注释，不是函数体。函数体请写成：① 单行 /def/(a):#print(\"...\") 或 ② "
                                   "换行缩进 /def/(a):\n    print(\"...\")"});
  st.reported.insert(c.line);
}

bool is_block_head(Kind k) { return k == Kind::IF || k == Kind::FOR_N || k == Kind::FOR_C; }

struct OpenBlock {
  NodePtr node;
  bool in_else = false;
};

// Switches the nearest `if` still in its if part to its else part and closes
// every block opened after it. False when there is no such `if`.
bool open_else(std::vector<OpenBlock>& stack) {
  for (size_t k = stack.size(); k-- > 0;) {
    if (stack[k].node->kind != Kind::IF || stack[k].in_else) continue;
    stack[k].node->else_body = new_node_list();
    stack[k].in_else = true;
    stack.resize(k + 1);
    return true;
  }
  return false;
}

struct ParsedBody {
  NodeListPtr nodes = new_node_list();
  std::optional<std::string> error;  // the first faulty statement stops the body
};

ParsedBody parse_body(std::string_view rest, int line, const ParseState& st) {
  ParsedBody out;
  std::vector<OpenBlock> stack;
  for (std::string_view piece : hash_pieces(rest)) {
    FormResult r = parse_inline_stmt(piece, line, st.sm_imported, st.imported_libs);
    if (r.error) {
      out.error = std::move(r.error);
      return out;
    }
    if (!r.node) continue;
    if (r.node->kind == Kind::ELSE) {
      if (!open_else(stack)) {
        out.error = "else 没有对应的 if";
        return out;
      }
      continue;
    }
    if (stack.empty())
      out.nodes->push_back(r.node);
    else
      (stack.back().in_else ? stack.back().node->else_body : stack.back().node->body)->push_back(r.node);
    if (is_block_head(r.node->kind)) {
      r.node->body = new_node_list();
      r.node->else_body = new_node_list();
      stack.push_back({r.node, false});
    }
  }
  return out;
}

}  // namespace

FormResult parse_inline_stmt(std::string_view text, int line, bool sm_imported, const ImportedLibs& libs) {
  const std::string_view trimmed = text::trim(text);
  if (trimmed.empty()) return FormResult::none();
  const std::string c = strip_inline_comments(trimmed);
  if (c.empty()) return FormResult::none();
  const InlineCtx x{line, sm_imported, libs};
  if (FormResult r = joined_pieces(c, x); r.node) return r;
  for (Step step : kSteps) {
    if (FormResult r = step(c, x); r.matched()) return r;
  }
  return step_unknown(c, x);
}

Row row_func_def(ParseState& st, const LineCtx& c) {
  static const Regex DEF_RE(R"(^/def/\s*\(\s*([A-Za-z_][A-Za-z0-9_]*)\s*\)\s*:?\s*(.*)$)");
  if (!starts_with(c.content, "/def/")) return Row::NoMatch;
  Match m;
  if (!DEF_RE.match(c.content, &m))
    return reject(st, c, err(ERR_SYNTAX, std::string(c.content) + "（正确写法: /def/(名字)/v/参数#print(...)#print(...)）"));
  const std::string name = m.str(1);
  std::string rest = m.str(2);
  std::vector<std::string> params = take_params(rest);
  const GatheredBody gathered = gather_indented_body(st, c);
  rest += gathered.text;
  probe_empty_body(st, c, name, rest, gathered.stop);

  ParsedBody body = parse_body(rest, c.line, st);
  if (body.error)
    return reject(st, c,
                  err(ERR_ARG, "函数 " + name + " 的函数体第 " + std::to_string(c.line) + " 行有错: " + *body.error));
  if (body.nodes->empty())
    return reject(st, c, err(ERR_SYNTAX, "函数 " + name + " 没有函数体（用 # 写语句，如 /def/(名字)#print(\"hi\")）"));
  auto node = make_node(Kind::FUNC_DEF, c.line);
  node->name = name;
  node->params = std::move(params);
  node->body = std::move(body.nodes);
  return accept(st, c, std::move(node));
}

Row row_func_call(ParseState& st, const LineCtx& c) {
  if (!starts_with(c.content, "def ")) return Row::NoMatch;
  CallParse p = parse_call(c.content, c.line);
  switch (p.fault) {
    case CallFault::Form:
      return reject(st, c, err(ERR_ARG, std::string(c.content) + "（正确写法: def 名字 [/参数=值/参数=值]）"));
    case CallFault::Argument:
      return reject(st, c, err(ERR_ARG, "def 调用参数写错了: " + p.rest + "（正确写法: def 名字 /参数=值/参数=值）"));
    case CallFault::None:
      break;
  }
  return accept(st, c, std::move(p.node));
}

}  // namespace kiv
