// Stage and media statements: popups, touch handlers, relative moves, hide
// and show, instant and smooth moves, music and button highlighting.
//
// Each form opens with a slash tag (/h/, /L/, /m/, /sm/, /e/, /xym/). The
// form functions are shared with the inline parser and return nothing for a
// text that does not open with their tag, so a caller can try them in turn;
// once the tag is seen, a form either builds its node or says what is wrong.
// Diagnostics that only make sense for a whole line (the line-number hints of
// the import gates, the hints for a malformed /h/) stay with the rows.
#include <string>

#include "core/model/coords.h"
#include "core/model/text.h"
#include "core/parser/forms.h"
#include "core/parser/popup.h"
#include "core/parser/regex.h"
#include "core/parser/rows.h"

namespace kiv {

namespace {

constexpr std::string_view kPopGate = "弹窗语法需要先 import pop（在上一行加 import pop）";

// A form's verdict as a row: its node or message settles the line.
Row settle(ParseState& st, const LineCtx& c, FormResult r) {
  if (r.node) return accept(st, c, std::move(r.node));
  if (r.error) return reject(st, c, std::move(*r.error));
  return Row::NoMatch;
}

// Groups 1-3 of a move pattern: the object name, then x and y.
NodePtr move_node(const Match& m, int line, bool smooth) {
  auto node = make_node(Kind::MOVE, line);
  node->name = m.str(1);
  node->x = coord_node(m.group(2));
  node->y = coord_node(m.group(3));
  node->smooth = smooth;
  return node;
}

// The two smooth-move forms differ only in their tag, pattern and texts.
struct SmoothForm {
  std::string_view prefix;
  std::string_view gate;         // the import message
  std::string_view import_name;  // named in the top-level hint
  std::string_view usage;        // the correct form, quoted after the text
};

FormResult smooth_move(std::string_view c, int line, bool sm_imported, bool top_level, const SmoothForm& f,
                       const Regex& re) {
  if (!c.starts_with(f.prefix)) return FormResult::none();
  if (!sm_imported) {
    std::string msg(f.gate);
    if (top_level)
      msg += "（在第 " + std::to_string(line) + " 行之前加一行 import " + std::string(f.import_name) + "）";
    return FormResult::fail(err(ERR_LIB, msg));
  }
  Match m;
  if (!re.match(c, &m)) return FormResult::fail(err(ERR_SYNTAX, std::string(c) + "（正确写法: " + std::string(f.usage) + "）"));
  return FormResult::of(move_node(m, line, true));
}

NodePtr music_node(int line, std::string action) {
  auto node = make_node(Kind::MUSIC, line);
  node->action = std::move(action);
  return node;
}

bool has_lib(const ImportedLibs& libs, std::string_view name) {
  for (const auto& [n, entry] : libs)
    if (n == name) return true;
  return false;
}

}  // namespace

// ---- Forms shared with the inline parser ----

FormResult form_smooth_colon(std::string_view c, int line, bool sm_imported, bool top_level) {
  static const Regex re(
      R"(^sm:/m/([A-Za-z_][A-Za-z0-9_]*)/x\s*=\s*(-?\d+|[A-Za-z_][A-Za-z0-9_]*)\s*/\s*y\s*=\s*(-?\d+|[A-Za-z_][A-Za-z0-9_]*)\s*$)");
  static constexpr SmoothForm kForm{"sm:/m/", "sm 滑动语法需要先 import sm", "sm", "sm:/m/名字/x=N/y=M"};
  return smooth_move(c, line, sm_imported, top_level, kForm, re);
}

FormResult form_smooth(std::string_view c, int line, bool sm_imported, bool top_level) {
  static const Regex re(
      R"(^/sm/([A-Za-z_][A-Za-z0-9_]*)/x\s*=\s*(-?\d+|[A-Za-z_][A-Za-z0-9_]*)\s*/\s*y\s*=\s*(-?\d+|[A-Za-z_][A-Za-z0-9_]*)\s*$)");
  static constexpr SmoothForm kForm{"/sm/", "/sm/ 滑动语法需要先 import slowmove", "slowmove", "/sm/名字/x=N/y=M"};
  return smooth_move(c, line, sm_imported, top_level, kForm, re);
}

FormResult form_music_move(std::string_view c, int line) {
  static const Regex play(R"re(^/m/"(.*?)"/m/$)re");
  static const Regex volume(R"(^/m/v\s*=\s*(\d+)/m/$)");
  static const Regex speed(R"(^/m/s\s*=\s*(\d+(?:\.\d+)?)/m/$)");
  static const Regex stop(R"(^/m/die/m/$)");
  static const Regex move(
      R"(^/m/([A-Za-z_][A-Za-z0-9_]*)/x\s*=\s*(-?\d+|[A-Za-z_][A-Za-z0-9_]*)\s*/\s*y\s*=\s*(-?\d+|[A-Za-z_][A-Za-z0-9_]*)\s*$)");
  if (!c.starts_with("/m/")) return FormResult::none();
  Match m;
  if (play.match(c, &m)) {
    NodePtr node = music_node(line, "play");
    node->file = m.str(1);
    return FormResult::of(node);
  }
  if (volume.match(c, &m)) {
    NodePtr node = music_node(line, "volume");
    node->value = Value(text::parse_int(m.group(1)).value_or(0));
    return FormResult::of(node);
  }
  if (speed.match(c, &m)) {
    NodePtr node = music_node(line, "speed");
    node->value = Value(read_number(m.group(1)).value_or(0.0));
    return FormResult::of(node);
  }
  if (stop.match(c)) return FormResult::of(music_node(line, "die"));
  if (move.match(c, &m)) return FormResult::of(move_node(m, line, false));
  return FormResult::fail(err(ERR_SYNTAX, std::string(c) + "（正确写法: /m/名字/x=N/y=M 或音乐 /m/\"歌.mp3\"/m/）"));
}

FormResult form_hide(std::string_view c, int line) {
  static const Regex re(R"(^/h/([A-Za-z_][A-Za-z0-9_]*)/h/$)");
  Match m;
  if (!re.match(c, &m)) return FormResult::none();
  auto node = make_node(Kind::HIDE, line);
  node->target = m.str(1);
  return FormResult::of(node);
}

FormResult form_show(std::string_view c, int line) {
  static const Regex exact(R"(^/L/([A-Za-z_][A-Za-z0-9_]*)/L/$)");
  static const Regex any_case(R"(^/[lL]/([A-Za-z_][A-Za-z0-9_]*)/[lL]/$)");
  if (!c.starts_with("/L/") && !c.starts_with("/l/")) return FormResult::none();
  Match m;
  if (exact.match(c, &m)) {
    auto node = make_node(Kind::SHOW, line);
    node->target = m.str(1);
    return FormResult::of(node);
  }
  const std::string detail = std::string(c) + "（正确写法: /L/名字/L/，L 必须大写）";
  return FormResult::fail(err(any_case.match(c) ? ERR_CASE : ERR_SYNTAX, detail));
}

// ---- Rows ----

Row row_popup(ParseState& st, const LineCtx& c) {
  if (!c.content.starts_with("{pop}")) return Row::NoMatch;
  // The block's own faults come before the import gate.
  FormResult r = parse_popup(c.content, c.line);
  if (r.error) return reject(st, c, std::move(*r.error));
  if (!r.node) return reject(st, c, err(ERR_SYNTAX, "弹窗块缺少结尾 {pop}（正确写法: {pop}<ti>标题<ti>...{pop}）"));
  if (!st.pop_imported) return reject(st, c, err(ERR_LIB, kPopGate));
  return accept(st, c, std::move(r.node));
}

Row row_die_pop(ParseState& st, const LineCtx& c) {
  if (c.content != "<pop>die<pop>") return Row::NoMatch;
  if (!st.pop_imported) return reject_no_entry(st, c, err(ERR_LIB, kPopGate));
  return accept(st, c, make_node(Kind::DIE_POP, c.line));
}

Row row_popup_tag(ParseState& st, const LineCtx& c) {
  static const Regex re(R"(<(ti|txt|txt2|bot|cil|h|L)\b[^>]*>)");
  if (!re.search(c.content)) return Row::NoMatch;
  return reject(st, c, err(ERR_SYNTAX, "弹窗标签必须写在 {pop}...{pop} 块内（例: {pop}<ti>标题<ti>{pop}）"));
}

Row row_touch(ParseState& st, const LineCtx& c) {
  static const Regex re(R"(^/e/([A-Za-z_][A-Za-z0-9_]*)/e/(?:#(.*))?$)");
  if (!c.content.starts_with("/e/")) return Row::NoMatch;
  Match m;
  if (!re.match(c.content, &m))
    return reject(st, c, err(ERR_SYNTAX, "触碰事件写法: /e/按钮名或物品名/e/#print(\"...\")（# 后是触碰时执行的语句）"));
  auto node = make_node(Kind::TOUCH, c.line);
  node->target = m.str(1);
  const std::string_view stmt = text::trim(m.group(2));
  if (!stmt.empty()) {
    // The inline parser's own message would confuse here; the touch line is named instead.
    FormResult r = parse_inline_stmt(stmt, c.line, st.sm_imported, st.imported_libs);
    if (!r.node) return reject(st, c, err(ERR_SIGNAL, "触碰事件语句无法识别: " + std::string(stmt)));
    node->body->push_back(std::move(r.node));
  }
  return accept(st, c, std::move(node));
}

Row row_xym(ParseState& st, const LineCtx& c) {
  if (!c.content.starts_with("/xym/")) return Row::NoMatch;
  if (!has_lib(st.imported_libs, "xym"))
    return reject(st, c, err(ERR_LIB, "坐标移动需要先 import xym（在上一行加 import xym）"));
  FormResult r = try_lib_parse(c.content, c.line, st.sm_imported, st.imported_libs);
  if (r.node) return accept(st, c, std::move(r.node));
  return reject(st, c, err(ERR_SYNTAX, r.error.value_or("")));
}

Row row_hide(ParseState& st, const LineCtx& c) {
  if (!c.content.starts_with("/h/")) return Row::NoMatch;
  if (FormResult r = form_hide(c.content, c.line); r.node) return accept(st, c, std::move(r.node));
  std::string_view rest = c.content.substr(3);
  while (rest.ends_with('/')) rest.remove_suffix(1);
  const std::string content(c.content);
  if (!rest.empty() && !text::is_name(rest))
    return reject(st, c, err(ERR_TARGET, content + "（正确写法: /h/名字/h/，名字须字母开头）"));
  return reject(st, c, err(ERR_BRACKET, content + "（正确写法: /h/名字/h/，结尾别忘了 /h/）"));
}

Row row_show(ParseState& st, const LineCtx& c) { return settle(st, c, form_show(c.content, c.line)); }

Row row_smooth_colon(ParseState& st, const LineCtx& c) {
  return settle(st, c, form_smooth_colon(c.content, c.line, st.sm_imported, true));
}

Row row_smooth(ParseState& st, const LineCtx& c) {
  return settle(st, c, form_smooth(c.content, c.line, st.sm_imported, true));
}

Row row_music_move(ParseState& st, const LineCtx& c) { return settle(st, c, form_music_move(c.content, c.line)); }

Row row_botlight(ParseState& st, const LineCtx& c) {
  static const Regex re(R"(^botlight_([01])$)");
  if (!c.content.starts_with("botlight_")) return Row::NoMatch;
  Match m;
  if (!re.match(c.content, &m))
    return reject(st, c, err(ERR_SYNTAX, std::string(c.content) + "（正确写法: botlight_0 关闭高亮 / botlight_1 开启高亮）"));
  if (!st.botlight_imported)
    return reject(st, c,
                  err(ERR_LIB, "botlight 需要先 import botlight（在第 " + std::to_string(c.line) + " 行之前加一行 import botlight）"));
  auto node = make_node(Kind::BOTLIGHT, c.line);
  node->value = Value(m.group(1) == "1" ? int64_t{1} : int64_t{0});
  return accept(st, c, node);
}

}  // namespace kiv
