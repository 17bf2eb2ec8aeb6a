#include "core/parser/popup.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/model/errors.h"
#include "core/model/messages.h"
#include "core/model/records.h"
#include "core/model/text.h"
#include "core/parser/regex.h"

namespace kiv {

namespace {

constexpr std::string_view kMarker = "{pop}";
constexpr std::array<std::string_view, 8> kTags = {"ti", "txt", "txt2", "bot", "cil", "h", "L", "b"};

using Error = std::optional<std::string>;

// The end of a tag's value: its "</name>" or another opening tag of the same
// name, one compiled pattern per tag.
const Regex& closing_tag(size_t tag) {
  static const auto closers = [] {
    std::vector<std::unique_ptr<Regex>> v;
    for (std::string_view name : kTags) {
      const std::string n(name);
      v.push_back(std::make_unique<Regex>("</" + n + ">|<" + n + R"(\b[^>]*>)"));
    }
    return v;
  }();
  return *closers[tag];
}

void cut(std::string& body, const Match& m) { body.erase(m.start(), m.end() - m.start()); }

int64_t whole(std::string_view digits) { return text::parse_int(digits).value_or(0); }

// "/h=高/a=宽" anywhere in the body; a lone or reversed half is an error too.
Error take_size(std::string& body, PopupSpec& spec) {
  static const Regex pair(R"(/h\s*=\s*(-?\d+)\s*/a\s*=\s*(-?\d+))");
  static const Regex lone_h(R"(/h\s*=\s*-?\d+)");
  static const Regex lone_a(R"(/a\s*=\s*-?\d+)");
  Match m;
  if (pair.search(body, &m)) {
    const int64_t h = whole(m.group(1));
    const int64_t a = whole(m.group(2));
    if (h <= 0 || a <= 0)
      return err(ERR_SYNTAX, "弹窗尺寸必须是正数（/h=高/a=宽，例: /h=300/a=240，你写的是 /h=" + std::to_string(h) +
                                 "/a=" + std::to_string(a) + "）");
    spec.height = h;
    spec.width = a;
    cut(body, m);
    return std::nullopt;
  }
  if (lone_h.search(body) || lone_a.search(body))
    return err(ERR_SYNTAX, "弹窗尺寸要成对写（/h=高/a=宽，例: /h=300/a=240）");
  return std::nullopt;
}

// "最大 N": the element limit.
Error take_max(std::string& body, PopupSpec& spec) {
  static const Regex re(R"(最大\s*(\d+))");
  Match m;
  if (!re.search(body, &m)) return std::nullopt;
  const int64_t n = whole(m.group(1));
  if (n == 0) return err(ERR_SYNTAX, "弹窗最大元素数必须 ≥1（你写的是 最大" + m.str(1) + "）");
  spec.max = n;
  cut(body, m);
  return std::nullopt;
}

// A toggle text may be wrapped in one pair of <txt> markers; they are not
// part of what the window shows.
std::string toggle_text(std::string_view s) {
  constexpr std::string_view kTxt = "<txt>";
  s = text::trim(s);
  if (s.starts_with(kTxt)) s.remove_prefix(kTxt.size());
  if (s.ends_with(kTxt)) s.remove_suffix(kTxt.size());
  return std::string(text::trim(s));
}

// "<h>关<L>开<b>": the two-state text, on one line of the block.
void take_toggle(std::string& body, PopupSpec& spec) {
  static const Regex re(R"(<h>(.*?)<L>(.*?)<b>)");
  Match m;
  if (!re.search(body, &m)) return;
  spec.toggle = PopupToggle{toggle_text(m.group(1)), toggle_text(m.group(2))};
  cut(body, m);
}

// A click message written as <cil><txt>...<txt><cil> shows only the inner text.
std::string click_message(std::string_view value) {
  static const Regex re(R"(<txt>([^<]*)<txt>)");
  Match m;
  if (re.search(value, &m)) return std::string(text::trim(m.group(1)));
  return std::string(value);
}

void apply_tag(std::string_view tag, std::string_view value, PopupSpec& spec) {
  const std::string v(value);
  if (tag == "ti") {
    spec.title = v;
  } else if (tag == "txt" || tag == "txt2") {
    spec.lines->push_back({v, std::string(tag)});
  } else if (tag == "bot") {
    spec.buttons->push_back({v, std::nullopt});
  } else if (tag == "cil") {
    std::string msg = click_message(value);
    if (!spec.buttons->empty())
      spec.buttons->back().click = std::move(msg);
    else if (!spec.click_default)
      spec.click_default = std::move(msg);
  }
  // h, L and b outside a complete toggle form carry nothing.
}

void scan_tags(std::string_view body, PopupSpec& spec) {
  size_t pos = 0;
  while (pos < body.size()) {
    const std::optional<PopTag> tag = pop_next_tag(body, pos);
    if (!tag) break;
    apply_tag(tag->name, text::trim(body.substr(tag->value_start, tag->value_end - tag->value_start)), spec);
    pos = tag->resume;
  }
}

// The text between the markers, trimmed. A bare "{pop}" is both markers at once.
std::string_view block_body(std::string_view t) {
  if (t.size() < 2 * kMarker.size()) return {};
  return text::trim(t.substr(kMarker.size(), t.size() - 2 * kMarker.size()));
}

}  // namespace

std::optional<PopTag> pop_next_tag(std::string_view body, size_t pos) {
  static const Regex open(R"(<(ti|txt|txt2|bot|cil|h|L|b)\b[^>]*>)");
  Match m;
  if (pos > body.size() || !open.search(body, &m, pos)) return std::nullopt;
  size_t tag = 0;
  while (kTags[tag] != m.group(1)) ++tag;
  PopTag t{kTags[tag], m.end(), body.size(), body.size()};
  Match close;
  if (closing_tag(tag).search(body, &close, t.value_start)) {
    t.value_end = close.start();
    t.resume = close.end();
  }
  return t;
}

FormResult parse_popup(std::string_view text_in, int line) {
  const std::string_view t = text::trim(text_in);
  if (!t.starts_with(kMarker) || !t.ends_with(kMarker)) return FormResult::none();
  std::string body(block_body(t));
  if (body.empty())
    return FormResult::fail(err(ERR_SYNTAX, msg::usage_hint("弹窗块不能为空", "{pop}<ti>标题<ti><txt>内容<txt>{pop}")));

  auto spec = std::make_shared<PopupSpec>();
  if (Error e = take_size(body, *spec)) return FormResult::fail(std::move(*e));
  if (Error e = take_max(body, *spec)) return FormResult::fail(std::move(*e));
  take_toggle(body, *spec);
  scan_tags(body, *spec);

  auto node = make_node(Kind::POPUP, line);
  node->set_spec(std::move(spec));
  return FormResult::of(std::move(node));
}

}  // namespace kiv
