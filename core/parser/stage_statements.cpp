// Stage and media statements: popups, touch handlers, relative moves, hide
// and show, instant and smooth moves, music and button highlighting.
//
// Each form opens with a tag ({pop}, /h/, /L/, /m/, /sm/, /e/, /xym/) and
// returns nothing for a text that does not open with it, so a caller can try
// them in turn; once the tag is seen, a form either builds its node or says
// what is wrong. The import gates are the statement table's.
#include <string>

#include "core/expr/syntax.h"
#include "core/model/coords.h"
#include "core/model/messages.h"
#include "core/model/text.h"
#include "core/parser/forms.h"
#include "core/parser/popup.h"
#include "core/parser/regex.h"

namespace kiv {

namespace {

// A move after its tag: NAME/x=X/y=Y, where X runs to the "/" outside
// parentheses that "y=" follows, and Y to the end. Null when it is not so.
NodePtr move_node(std::string_view rest, int line, bool smooth) {
  static const Regex head(with_names(R"(^({NAME})/x\s*=\s*)"));
  static const Regex y_part(R"(^/\s*y\s*=\s*(.+)$)");
  Match h, y;
  if (!head.match(rest, &h)) return nullptr;
  for (size_t at = expr::find_top_level(rest, '/', h.end()); at != std::string_view::npos;
       at = expr::find_top_level(rest, '/', at + 1)) {
    if (!y_part.match(rest.substr(at), &y)) continue;
    const std::string_view x_text = text::trim(rest.substr(h.end(), at - h.end()));
    const std::string_view y_text = text::trim(y.group(1));
    if (x_text.empty() || y_text.empty() || expr::parse(x_text).broken() || expr::parse(y_text).broken())
      return nullptr;
    auto node = make_node(Kind::MOVE, line);
    node->set_name(h.str(1));
    node->set_x(coord_node(x_text));
    node->set_y(coord_node(y_text));
    node->set_smooth(smooth);
    return node;
  }
  return nullptr;
}

// The two smooth-move forms differ only in their tag and pattern.
FormResult smooth_move(std::string_view c, int line, std::string_view prefix, std::string_view usage) {
  if (!c.starts_with(prefix)) return FormResult::none();
  NodePtr node = move_node(c.substr(prefix.size()), line, true);
  if (!node) return FormResult::fail(err(ERR_SYNTAX, msg::usage_hint(c, usage)));
  return FormResult::of(node);
}

NodePtr music_node(int line, std::string action) {
  auto node = make_node(Kind::MUSIC, line);
  node->set_action(std::move(action));
  return node;
}

}  // namespace

// ---- Forms ----

FormResult form_popup(std::string_view c, const StatementCtx& x) {
  if (!c.starts_with("{pop}")) return FormResult::none();
  FormResult r = parse_popup(c, x.line);
  if (r.matched()) return r;
  return FormResult::fail(err(ERR_SYNTAX, msg::popup_without_end()));
}

FormResult form_die_pop(std::string_view c, const StatementCtx& x) {
  if (c != "<pop>die<pop>") return FormResult::none();
  return FormResult::of(make_node(Kind::DIE_POP, x.line));
}

FormResult form_popup_tag(std::string_view c, const StatementCtx&) {
  static const Regex re(R"(<(ti|txt|txt2|bot|cil|h|L)\b[^>]*>)");
  if (!re.search(c)) return FormResult::none();
  return FormResult::fail(err(ERR_SYNTAX, "弹窗标签必须写在 {pop}...{pop} 块内（例: {pop}<ti>标题<ti>{pop}）"));
}

FormResult form_touch(std::string_view c, const StatementCtx& x) {
  static const Regex re(with_names(R"(^/e/({NAME})/e/(?:#(.*))?$)"));
  if (!c.starts_with("/e/")) return FormResult::none();
  Match m;
  if (!re.match(c, &m))
    return FormResult::fail(
        err(ERR_SYNTAX, "触碰事件写法: /e/按钮名或物品名/e/#print(\"...\")（# 后是触碰时执行的语句）"));
  auto node = make_node(Kind::TOUCH, x.line);
  node->set_target(m.str(1));
  const std::string_view stmt = text::trim(m.group(2));
  if (!stmt.empty()) {
    // The inline parser's own message would confuse here; the touch line is named instead.
    FormResult r = parse_inline_statement(stmt, x.line, x.imports);
    if (!r.node) return FormResult::fail(err(ERR_SIGNAL, msg::unrecognised_in_touch(stmt)));
    node->body_mut()->push_back(std::move(r.node));
  }
  return FormResult::of(std::move(node));
}

// The statement belongs to the xym library, which only says what is wrong.
FormResult form_xym(std::string_view c, const StatementCtx& x) {
  if (!c.starts_with("/xym/")) return FormResult::none();
  FormResult r = try_lib_parse(c, x.line, x.imports);
  if (r.node) return r;
  return FormResult::fail(err(ERR_SYNTAX, r.error.value_or("")));
}

FormResult form_hide(std::string_view c, const StatementCtx& x) {
  static const Regex re(with_names(R"(^/h/({NAME})/h/$)"));
  Match m;
  if (!re.match(c, &m)) return FormResult::none();
  auto node = make_node(Kind::HIDE, x.line);
  node->set_target(m.str(1));
  return FormResult::of(node);
}

FormResult form_hide_hint(std::string_view c, const StatementCtx&) {
  if (!c.starts_with("/h/")) return FormResult::none();
  std::string_view rest = c.substr(3);
  while (rest.ends_with('/')) rest.remove_suffix(1);
  if (!rest.empty() && !text::is_name(rest))
    return FormResult::fail(err(ERR_TARGET, msg::usage_hint(c, "/h/名字/h/，名字须字母开头")));
  return FormResult::fail(err(ERR_BRACKET, msg::usage_hint(c, "/h/名字/h/，结尾别忘了 /h/")));
}

FormResult form_show(std::string_view c, const StatementCtx& x) {
  static const Regex exact(with_names(R"(^/L/({NAME})/L/$)"));
  static const Regex any_case(with_names(R"(^/[lL]/({NAME})/[lL]/$)"));
  if (!c.starts_with("/L/") && !c.starts_with("/l/")) return FormResult::none();
  Match m;
  if (exact.match(c, &m)) {
    auto node = make_node(Kind::SHOW, x.line);
    node->set_target(m.str(1));
    return FormResult::of(node);
  }
  return FormResult::fail(err(any_case.match(c) ? ERR_CASE : ERR_SYNTAX, msg::usage_hint(c, "/L/名字/L/，L 必须大写")));
}

FormResult form_smooth_colon(std::string_view c, const StatementCtx& x) {
  return smooth_move(c, x.line, "sm:/m/", "sm:/m/名字/x=N/y=M");
}

FormResult form_smooth(std::string_view c, const StatementCtx& x) {
  return smooth_move(c, x.line, "/sm/", "/sm/名字/x=N/y=M");
}

FormResult form_music_move(std::string_view c, const StatementCtx& x) {
  static const Regex play(R"re(^/m/"(.*?)"/m/$)re");
  static const Regex volume(R"(^/m/v\s*=\s*(\d+)/m/$)");
  static const Regex speed(R"(^/m/s\s*=\s*(\d+(?:\.\d+)?)/m/$)");
  static const Regex stop(R"(^/m/die/m/$)");
  if (!c.starts_with("/m/")) return FormResult::none();
  Match m;
  if (play.match(c, &m)) {
    NodePtr node = music_node(x.line, "play");
    node->set_file(m.str(1));
    return FormResult::of(node);
  }
  if (volume.match(c, &m)) {
    NodePtr node = music_node(x.line, "volume");
    node->set_value(Value(text::parse_int(m.group(1)).value_or(0)));
    return FormResult::of(node);
  }
  if (speed.match(c, &m)) {
    NodePtr node = music_node(x.line, "speed");
    node->set_value(Value(read_number(m.group(1)).value_or(0.0)));
    return FormResult::of(node);
  }
  if (stop.match(c)) return FormResult::of(music_node(x.line, "die"));
  if (NodePtr node = move_node(c.substr(3), x.line, false)) return FormResult::of(node);
  return FormResult::fail(err(ERR_SYNTAX, msg::usage_hint(c, "/m/名字/x=N/y=M 或音乐 /m/\"歌.mp3\"/m/")));
}

FormResult form_botlight(std::string_view c, const StatementCtx& x) {
  static const Regex re(R"(^botlight_([01])$)");
  if (!c.starts_with("botlight_")) return FormResult::none();
  Match m;
  if (!re.match(c, &m))
    return FormResult::fail(err(ERR_SYNTAX, msg::usage_hint(c, "botlight_0 关闭高亮 / botlight_1 开启高亮")));
  auto node = make_node(Kind::BOTLIGHT, x.line);
  node->set_value(Value(m.group(1) == "1" ? int64_t{1} : int64_t{0}));
  return FormResult::of(node);
}

}  // namespace kiv
