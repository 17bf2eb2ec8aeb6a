// Function definitions and calls.
//
// A function body, whether written after the `/def/` head or on the indented
// lines below it, is read as one `#`-joined sequence of statements, so both
// layouts (and any mix of them) are the same thing. Inside it indentation is
// gone: an `if` or `for` opens a block that only an `else` can switch, so
// every statement after a block head belongs to it. Each statement keeps the
// line it was written on, so a failure in the body names that line.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <algorithm>
#include "core/model/errors.h"

#include "core/expr/syntax.h"
#include "core/model/messages.h"
#include "core/model/text.h"
#include "core/parser/forms.h"
#include "core/parser/regex.h"

namespace kiv {
namespace {

bool starts_with(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

constexpr std::string_view kBadArguments = "def 调用参数写错了";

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

// `def NAME /p=v/q=w`; the caller words the faults.
CallParse parse_call(std::string_view c, int line) {
  static const Regex CALL_RE(with_names(R"(^def\s+({NAME})\s*(.*)$)"));
  static const Regex CALL_ARG_RE(with_names(R"(^/({NAME})\s*=\s*)"));
  Match m;
  if (!CALL_RE.match(c, &m)) return {nullptr, CallFault::Form, {}};
  Args args;
  std::string_view rest = text::trim(m.group(2));
  while (!rest.empty()) {
    // A value runs to the next "/" outside parentheses and quotes: /a=(6 / 2)/b=1.
    Match a;
    if (!CALL_ARG_RE.match(rest, &a)) return {nullptr, CallFault::Argument, std::string(rest)};
    const size_t end = std::min(expr::find_top_level(rest, '/', a.end()), rest.size());
    const std::string_view value = text::trim(rest.substr(a.end(), end - a.end()));
    if (value.empty()) return {nullptr, CallFault::Argument, std::string(rest)};
    put_arg(args, a.str(1), std::string(value));
    rest = text::trim(rest.substr(end));
  }
  auto node = make_node(Kind::FUNC_CALL, line);
  node->name = m.str(1);
  node->args = std::move(args);
  return {std::move(node), CallFault::None, {}};
}

// ---- Function definitions ----

// `/v/a/v/b` directly after the head; whatever follows is the body text.
std::vector<std::string> take_params(std::string& rest) {
  static const Regex DEF_PARAM_RE(with_names(R"(^/v/({NAME}))"));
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

// One line's share of a body: `#`-joined statement text and its line.
struct BodyPart {
  std::string text;
  int line = 0;
};

struct GatheredBody {
  std::vector<BodyPart> parts;  // one per indented line
  size_t taken = 0;             // the lines below the head that the body took, blank ones included
};

// The lines indented deeper than the head, and the blank lines among them,
// join its body; the top level never reads them again.
GatheredBody gather_indented_body(std::span<const LogicalLine> below, size_t indent) {
  GatheredBody out;
  for (; out.taken < below.size(); ++out.taken) {
    const LogicalLine& l = below[out.taken];
    if (text::trim(l.text).empty()) continue;
    if (text::leading_space_count(l.text) <= indent) break;
    out.parts.push_back({body_line_text(l.text), l.line});
  }
  return out;
}

// A learner who writes the body as an unindented "#print(...)" line below the
// head has written a comment; say so before the bare "no body" message.
std::optional<std::string> empty_body_note(const std::string& name, bool body_empty,
                                           const std::optional<LogicalLine>& next_line) {
  if (!body_empty || !next_line) return std::nullopt;
  const std::string_view next = text::trim(next_line->text);
  if (!starts_with(next, "#")) return std::nullopt;
  return "函数 " + name + " 函数体为空：第 " + std::to_string(next_line->line) + " 行 \"" + std::string(next) +
         "\" 行首 # 是 KIV 注释，不是函数体。函数体请写成：① 单行 /def/(a):#print(\"...\") 或 ② "
         "换行缩进 /def/(a):\n    print(\"...\")";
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

class BodyReader {
 public:
  explicit BodyReader(const Imports& imports) : imports_(imports) {}

  // False once a statement was faulty; the body stops there.
  bool read(std::string_view text, int line) {
    for (std::string_view piece : split_at_hash(text))
      if (!add(parse_inline_statement(piece, line, imports_))) return false;
    return true;
  }
  ParsedBody take() { return std::move(out_); }

 private:
  bool add(FormResult r) {
    if (r.error) {
      out_.error = std::move(r.error);
      return false;
    }
    if (!r.node) return true;
    if (r.node->kind == Kind::ELSE) {
      if (open_else(stack_)) return true;
      out_.error = msg::ELSE_WITHOUT_IF;
      return false;
    }
    if (stack_.empty())
      out_.nodes->push_back(r.node);
    else
      (stack_.back().in_else ? stack_.back().node->else_body : stack_.back().node->body)->push_back(r.node);
    if (is_block_head(r.node->kind)) {
      r.node->body = new_node_list();
      r.node->else_body = new_node_list();
      stack_.push_back({r.node, false});
    }
    return true;
  }

  const Imports& imports_;
  ParsedBody out_;
  std::vector<OpenBlock> stack_;
};

// The text after the head stands on the head's line; each indented line
// follows on its own.
ParsedBody parse_body(std::string_view rest, int head_line, const std::vector<BodyPart>& parts,
                      const Imports& imports) {
  BodyReader reader(imports);
  if (reader.read(rest, head_line))
    for (const BodyPart& p : parts)
      if (!reader.read(p.text, p.line)) break;
  return reader.take();
}

}  // namespace

FormResult form_func_def(std::string_view c, const StatementCtx& x) {
  static const Regex DEF_RE(with_names(R"(^/def/\s*\(\s*({NAME})\s*\)\s*:?\s*(.*)$)"));
  if (!starts_with(c, "/def/")) return FormResult::none();
  Match m;
  if (!DEF_RE.match(c, &m))
    return FormResult::fail(err(ERR_SYNTAX, msg::usage_hint(c, "/def/(名字)/v/参数#print(...)#print(...)")));
  const std::string name = m.str(1);
  std::string rest = m.str(2);
  std::vector<std::string> params = take_params(rest);
  const GatheredBody gathered = gather_indented_body(x.below, x.indent);
  std::optional<LogicalLine> next;
  if (gathered.taken < x.below.size()) next = x.below[gathered.taken];

  FormResult out;
  ParsedBody body = parse_body(rest, x.line, gathered.parts, x.imports);
  if (body.error) {
    out.error = err(ERR_ARG, "函数 " + name + " 的函数体第 " + std::to_string(x.line) + " 行有错: " + *body.error);
  } else if (body.nodes->empty()) {
    out.error = err(ERR_SYNTAX, "函数 " + name + " 没有函数体（用 # 写语句，如 /def/(名字)#print(\"hi\")）");
  } else {
    out.node = make_node(Kind::FUNC_DEF, x.line);
    out.node->name = name;
    out.node->params = std::move(params);
    out.node->body = std::move(body.nodes);
  }
  out.note = empty_body_note(name, rest.empty() && gathered.parts.empty(), next);
  out.lines_taken = gathered.taken;
  return out;
}

// A program line quotes itself in the form fault and names the unread
// arguments; inside a line the messages stand alone.
FormResult form_func_call(std::string_view c, const StatementCtx& x) {
  if (!starts_with(c, "def ")) return FormResult::none();
  CallParse p = parse_call(c, x.line);
  const bool top = x.where == Where::TopLevel;
  switch (p.fault) {
    case CallFault::Form:
      return FormResult::fail(err(ERR_ARG, top ? msg::usage_hint(c, "def 名字 [/参数=值/参数=值]")
                                               : msg::usage_hint("def 调用写错了", "def 名字 [/参数=值]")));
    case CallFault::Argument: {
      const std::string what = top ? std::string(kBadArguments) + ": " + p.rest : std::string(kBadArguments);
      return FormResult::fail(err(ERR_ARG, msg::usage_hint(what, "def 名字 /参数=值/参数=值")));
    }
    case CallFault::None: break;
  }
  return FormResult::of(std::move(p.node));
}

}  // namespace kiv
