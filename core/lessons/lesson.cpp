/*
 * Turns a teacher's Markdown text into a Lesson, or into a list of what is wrong with it. Parser
 * walks the lines once: fenced blocks are taken whole, headings set the title or open and close
 * the checks section, and bullets count only while that section is open. Problems are collected
 * instead of ending the parse, so one pass can report several, and a single one withholds the
 * lesson. Faults of the file as a whole are judged last, in finish(), from what the walk has set.
 */
#include "core/lessons/lesson.h"

#include <utility>

#include "core/model/text.h"

namespace kiv::lessons {

namespace {

constexpr std::string_view kFence = "```";
constexpr std::string_view kChecksHeading = "## 检查";
constexpr std::string_view kFullColon = "：";

// The views point into `text`, which must outlive them. A final newline does not make an extra
// line: "a\n" splits into "a" and "", and the empty tail is dropped, while "a\n\n" keeps one blank
// line.
std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = end + 1;
  }
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

std::string trimmed(std::string_view s) { return std::string(text::trim(s)); }

// There is always at least one part, and empty ones are kept: "5 | | 7" gives "5", "" and "7".
std::vector<std::string> split_bar(std::string_view s) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t bar = s.find('|', start);
    parts.push_back(trimmed(s.substr(start, bar == std::string_view::npos ? s.npos : bar - start)));
    if (bar == std::string_view::npos) return parts;
    start = bar + 1;
  }
}

// A teacher may quote a text value; the program's variable holds it bare.
std::string unquoted(std::string value) {
  // The size test leaves a lone quote mark alone, since it is both the first and the last
  // character.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
  return value;
}

// "KEY: VALUE" with either colon; nothing when the bullet has no colon.
std::optional<std::pair<std::string, std::string>> key_and_value(std::string_view bullet) {
  size_t ascii = bullet.find(':');
  size_t full = bullet.find(kFullColon);
  // npos is the largest size_t, so the minimum is the colon that comes first, or npos when there
  // is neither. Later colons stay in the value: "输出有: a:b" gives "a:b".
  size_t at = std::min(ascii, full);
  if (at == std::string_view::npos) return std::nullopt;
  size_t after = at + (at == full ? kFullColon.size() : 1);
  return std::pair{trimmed(bullet.substr(0, at)), trimmed(bullet.substr(after))};
}

const char* kKnownChecks = "可以写：输出有、输出是、变量、舞台上有、没有错误、用到、输入、点击";

class Parser {
 public:
  ParsedLesson run(std::string_view markdown) {
    const std::vector<std::string_view> lines = split_lines(markdown);
    // take_line may consume a whole block; it returns the last line used and ++i steps past it.
    for (size_t i = 0; i < lines.size(); ++i) i = take_line(lines, i);
    finish();
    ParsedLesson out;
    out.problems = std::move(problems_);
    if (out.problems.empty()) out.lesson = std::move(lesson_);
    return out;
  }

 private:
  // Returns the index of the last line it consumed.
  size_t take_line(const std::vector<std::string_view>& lines, size_t i) {
    std::string_view raw = lines[i];
    std::string_view line = text::trim(raw);
    const int number = static_cast<int>(i) + 1;
    // Fences come first, so a "# " line inside a program is never read as a heading.
    if (line.starts_with(kFence)) return take_block(lines, i);
    keep_shown(raw);
    // Trimming turns a "# " with nothing after it into a bare "#". It still counts as the first
    // title, and finish() then reports the title as missing.
    if (line.starts_with("# ") || line == "#") {
      if (!have_title_) lesson_.title = trimmed(line.substr(1));
      have_title_ = true;
      in_checks_ = false;
    } else if (line.starts_with("## ")) {
      // Another "## " heading closes the section; "### " matches neither prefix and leaves it
      // open.
      in_checks_ = text::trim(line) == kChecksHeading;
      if (in_checks_) have_checks_section_ = true;
    } else if (in_checks_ && (line.starts_with("- ") || line.starts_with("* "))) {
      take_bullet(trimmed(line.substr(2)), number);
    }
    return i;
  }

  // Returns the index of the closing fence. An unclosed block consumes the rest of the file, so
  // its contents are not mistaken for headings or bullets.
  size_t take_block(const std::vector<std::string_view>& lines, size_t open) {
    const std::string info = trimmed(text::trim(lines[open]).substr(kFence.size()));
    size_t close = open + 1;
    while (close < lines.size() && !text::trim(lines[close]).starts_with(kFence)) ++close;
    const int number = static_cast<int>(open) + 1;
    if (close == lines.size()) {
      problem(number, "代码块没有结束：缺少结尾的 ```");
      return close - 1;
    }
    std::string body;
    for (size_t k = open + 1; k < close; ++k) (body += lines[k]) += '\n';
    if (info == "kiv answer") {
      take_program(lesson_.answer, std::move(body), number, "answer");
      return close;  // never shown
    }
    for (size_t k = open; k <= close; ++k) keep_shown(lines[k]);
    if (info == "kiv starter") take_program(starter_, std::move(body), number, "starter");
    return close;
  }

  void take_program(std::optional<std::string>& slot, std::string body, int line, const char* role) {
    // The first block wins; an empty one fills the slot too, so it also counts as present.
    if (slot) {
      problem(line, std::string("已经有一个 ") + role + " 代码块了，一课只能有一个");
      return;
    }
    slot = std::move(body);
  }

  void take_bullet(const std::string& bullet, int line) {
    Check c;
    c.text = bullet;
    c.line = line;
    if (bullet == "没有错误") {
      c.kind = CheckKind::NoErrors;
      lesson_.checks.push_back(std::move(c));
      return;
    }
    // Handled before the colon split because this form needs no colon. The 6 skips the two
    // characters of "变量", three UTF-8 bytes each.
    if (bullet.starts_with("变量")) return take_variable(std::move(c), std::string_view(bullet).substr(6));
    std::optional<std::pair<std::string, std::string>> kv = key_and_value(bullet);
    if (!kv) {
      problem(line, "看不懂这条检查「" + bullet + "」（" + kKnownChecks + "）");
      return;
    }
    auto& [key, value] = *kv;
    if (value.empty()) {
      problem(line, "「" + key + "」后面要写上内容");
      return;
    }
    if (key == "输出有" || key == "用到") {
      c.kind = key == "输出有" ? CheckKind::OutputHas : CheckKind::Uses;
      c.value = value;
    } else if (key == "输出是") {
      c.kind = CheckKind::OutputIs;
      c.lines = split_bar(value);
    } else if (key == "舞台上有") {
      c.kind = CheckKind::OnStage;
      c.name = value;
    } else if (key == "输入") {
      // Answers add up over several bullets. This branch and the click one return early, so they
      // add nothing to `checks` and cannot by themselves satisfy finish().
      for (std::string& answer : split_bar(value)) lesson_.inputs.push_back(std::move(answer));
      return;
    } else if (key == "点击") {
      take_clicks(split_bar(value), line);
      return;
    } else {
      problem(line, "看不懂这条检查「" + bullet + "」（" + kKnownChecks + "）");
      return;
    }
    lesson_.checks.push_back(std::move(c));
  }

  // "变量 NAME = VALUE", also written "变量: NAME = VALUE".
  void take_variable(Check c, std::string_view rest) {
    std::string_view r = text::trim(rest);
    if (r.starts_with(':')) r.remove_prefix(1);
    if (r.starts_with(kFullColon)) r.remove_prefix(kFullColon.size());
    // Only the first "=" separates, so "变量 s = a=b" expects "a=b".
    size_t eq = r.find('=');
    std::string name = trimmed(r.substr(0, eq));
    std::string value = eq == r.npos ? std::string() : unquoted(trimmed(r.substr(eq + 1)));
    if (eq == r.npos || name.empty() || value.empty()) {
      problem(c.line, "变量检查要写成「变量 名字 = 值」，例如「变量 n = 5」");
      return;
    }
    if (!text::is_name(name)) {
      problem(c.line, "「" + name + "」不是变量的名字（名字用字母、汉字或下划线开头，后面还可以有数字）");
      return;
    }
    c.kind = CheckKind::Variable;
    c.name = std::move(name);
    c.value = std::move(value);
    lesson_.checks.push_back(std::move(c));
  }

  void take_clicks(std::vector<std::string> names, int line) {
    for (std::string& n : names) {
      if (!text::is_name(n)) {
        problem(line, "「" + n + "」不是按钮的名字（名字用字母、汉字或下划线开头，后面还可以有数字）");
        return;
      }
      lesson_.clicks.push_back(std::move(n));
    }
  }

  void finish() {
    if (!have_title_ || lesson_.title.empty()) problem(0, "这一课没有标题：要有一行「# 标题」");
    if (!starter_) problem(0, "这一课没有起始程序：要有一个 ```kiv starter 代码块");
    if (!have_checks_section_)
      problem(0, "这一课没有「## 检查」一节");
    else if (lesson_.checks.empty())
      problem(0, "「## 检查」下面还没有检查：每条检查写成一行「- 输出有: 你好」");
    // `starter_` is optional so that an empty block can be told from a missing one, which the
    // plain string in Lesson cannot show.
    if (starter_) lesson_.starter = std::move(*starter_);
  }

  void keep_shown(std::string_view raw) { (lesson_.shown_markdown += raw) += '\n'; }
  void problem(int line, std::string reason) { problems_.push_back({line, std::move(reason)}); }

  Lesson lesson_;
  std::optional<std::string> starter_;
  std::vector<LessonProblem> problems_;
  bool have_title_ = false;
  bool have_checks_section_ = false;
  bool in_checks_ = false;
};

}  // namespace

std::string LessonProblem::describe() const {
  return line > 0 ? "第 " + std::to_string(line) + " 行：" + reason : reason;
}

ParsedLesson parse_lesson(std::string_view markdown) { return Parser().run(markdown); }

}  // namespace kiv::lessons
