// Button and item declarations: the `/bot/` and `/p/` lines and the older
// one-line "按钮" form.
//
// A declaration line is read in two passes: the head fixes the kind and the
// name, then the tail after "/txt/" is cut at slashes (quotes protect their
// slashes, so captions and picture paths may hold one). The first piece is
// always caption; later pieces are attributes, or more caption as long as no
// attribute has been seen. Each fault returns its complete message at once:
// one message per line is all the learner needs to fix it.
#include "core/model/coords.h"
#include "core/model/messages.h"
#include "core/model/records.h"
#include "core/model/text.h"
#include "core/parser/forms.h"
#include "core/parser/regex.h"

namespace kiv {

std::vector<std::string> split_bot_segments(std::string_view s) {
  std::vector<std::string> pieces;
  std::string cur;
  char quote = 0;
  for (const char ch : s) {
    if (quote) {
      cur += ch;
      if (ch == quote) quote = 0;
    } else if (ch == '"' || ch == '\'') {
      quote = ch;
      cur += ch;
    } else if (ch == '/') {
      pieces.push_back(std::move(cur));
      cur.clear();
    } else {
      cur += ch;
    }
  }
  pieces.push_back(std::move(cur));
  return pieces;
}

std::optional<std::string> unquote(std::string_view s) {
  s = text::trim(s);
  if (s.size() >= 2 && s.front() == s.back() && (s.front() == '"' || s.front() == '\'')) s = s.substr(1, s.size() - 2);
  if (s.empty()) return std::nullopt;
  return std::string(s);
}

namespace {

struct Head {
  std::string name;
  std::string_view tail;  // everything after "/txt/"
  bool clickable = true;
};

std::optional<Head> match_head(std::string_view content) {
  static const Regex BOT_HEAD_RE(with_names(R"(^/bot/({NAME})/txt/(.*)$)"));
  static const Regex P_HEAD_RE(with_names(R"(^/p/({NAME})/txt/(.*)$)"));
  Match m;
  if (BOT_HEAD_RE.match(content, &m)) return Head{m.str(1), m.group(2), true};
  if (P_HEAD_RE.match(content, &m)) return Head{m.str(1), m.group(2), false};
  return std::nullopt;
}

// A line that starts like a declaration but has no proper head: a bad name,
// or a missing "/txt/". Anything shorter is no attempt at all.
FormResult near_miss(std::string_view content) {
  static const Regex near(with_names(R"(^/(bot|p)/({NAME_CHAR}+)/)"));
  Match m;
  if (!near.match(content, &m)) return FormResult::none();
  const std::string name_part = m.str(2);
  if (!text::is_name(name_part)) {
    const msg::NameOf kind = m.group(1) == "bot" ? msg::NameOf::Button : msg::NameOf::Item;
    return FormResult::fail(err(ERR_IDENTITY, msg::bad_name(kind, name_part)));
  }
  return FormResult::fail(err(ERR_SYNTAX, msg::usage_hint(content, "/bot/名字/txt/内容/c=色号/x=坐标/y=坐标")));
}

// Sets one recognised attribute; a message when its value is malformed.
std::optional<std::string> apply_attribute(Node& n, const std::string& key, std::string_view val) {
  static const Regex digits(R"(^\d+$)");
  static const Regex whole(R"(^-?\d+$)");
  const std::string v(val);
  if (key == "c") {
    if (!digits.match(val)) return "按钮色号必须是整数: c=" + v;
    n.set_color(*text::parse_int(val));
  } else if (key == "x" || key == "y") {
    if (!whole.match(val)) return err(ERR_SYNTAX, "按钮坐标必须是整数: " + key + "=" + v);
    const int64_t num = *text::parse_int(val);
    if (key == "x")
      n.set_bx(clamp(num, X_MIN, X_MAX));
    else
      n.set_by(clamp(num, Y_MIN, Y_MAX));
  } else {  // "img" or "图"
    n.set_image(unquote(val));
  }
  return std::nullopt;
}

// The caption: a quoted literal, `str NAME` or a bare NAME (a variable), or
// nothing at all (a plain coloured block).
std::optional<Said> apply_caption(Node& n, std::string_view caption) {
  static const Regex str_name(with_names(R"(^str\s+{NAME}$)"));
  const std::string_view t = text::trim(caption);
  if (t.empty()) {
    n.set_text("");
    n.set_text_kind("lit");
  } else if ((t.front() == '"' && t.back() == '"') || (t.front() == '\'' && t.back() == '\'')) {
    n.set_text(t.size() >= 2 ? std::string(t.substr(1, t.size() - 2)) : std::string());
    n.set_text_kind("lit");
  } else if (str_name.match(t)) {
    n.set_text(std::string(text::trim(t.substr(3))));
    n.set_text_kind("var");
  } else if (text::is_name(t)) {
    n.set_text(std::string(t));
    n.set_text_kind("var");
  } else {
    return err(ERR_TYPE, msg::unrecognised_button_text(t));
  }
  return std::nullopt;
}

NodePtr new_declaration(const Head& h, int line) {
  auto n = make_node(h.clickable ? Kind::BUTTON : Kind::ITEM, line);
  const ButtonRecord defaults;
  n->set_name(h.name);
  n->set_text(defaults.text);
  n->set_text_kind(defaults.text_kind);
  n->set_bx(defaults.x.as_int());
  n->set_by(defaults.y.as_int());
  n->set_color(defaults.color);
  n->set_image(defaults.image);
  n->set_hidden(defaults.hidden);
  n->set_clickable(h.clickable);
  return n;
}

}  // namespace

FormResult form_declaration(std::string_view content, const StatementCtx& x) {
  static const Regex BOT_ATTR_RE(R"(^(c|x|y|img|图)\s*=\s*(.*)$)", Regex::Caseless);
  static const Regex BOT_BAD_ATTR_RE(R"(^([^\s=]+)\s*=)");
  content = text::trim(content);
  const std::optional<Head> head = match_head(content);
  if (!head) return near_miss(content);
  NodePtr n = new_declaration(*head, x.line);

  const std::vector<std::string> pieces = split_bot_segments(head->tail);
  std::string caption;
  bool attr_seen = false;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const std::string_view st = text::trim(pieces[i]);
    Match m;
    if (i >= 1 && BOT_ATTR_RE.match(st, &m)) {
      attr_seen = true;
      if (auto e = apply_attribute(*n, text::ascii_lower(m.group(1)), text::trim(m.group(2))))
        return FormResult::fail(std::move(*e));
    } else if (i >= 1 && BOT_BAD_ATTR_RE.match(st, &m)) {
      return FormResult::fail(err(ERR_SYNTAX, msg::unknown_button_attribute(m.str(1) + "=")));
    } else if (attr_seen) {
      return FormResult::fail(err(ERR_SYNTAX, msg::unknown_button_attribute(st)));
    } else {
      if (i > 0) caption += '/';
      caption += pieces[i];
    }
  }
  if (auto e = apply_caption(*n, caption)) return FormResult::fail(std::move(*e));
  return FormResult::of(std::move(n));
}

// The older form sets no `hidden` or `clickable`: its readers take the
// defaults, visible and clickable.
FormResult form_legacy_button(std::string_view c, const StatementCtx& x) {
  static const Regex BTN_RE(with_names(
      R"re(^按钮\s+({NAME})\s+\"([^\"]*)\"\s+x\s*=\s*(-?\d+)\s+y\s*=\s*(-?\d+)(?:\s+c\s*=\s*(-?\d+))?(?:\s+图\s*=\s*\"([^\"]*)\")?\s*:?\s*$)re"));
  Match m;
  if (!BTN_RE.match(c, &m)) return FormResult::none();
  auto n = make_node(Kind::BUTTON, x.line);
  n->set_name(m.str(1));
  n->set_text(m.str(2));
  n->set_text_kind("lit");
  n->set_bx(clamp(*text::parse_int(m.group(3)), X_MIN, X_MAX));
  n->set_by(clamp(*text::parse_int(m.group(4)), Y_MIN, Y_MAX));
  n->set_color(m.has(5) ? *text::parse_int(m.group(5)) : ButtonRecord{}.color);
  if (m.has(6) && !m.group(6).empty()) n->set_image(m.str(6));
  return FormResult::of(std::move(n));
}

}  // namespace kiv
