// A lesson: one Markdown file a teacher can write. Its first "# " heading is
// the title; a fenced block "```kiv starter" is the program the child starts
// from, an optional "```kiv answer" a reference solution the IDE never shows;
// the bullets of the section "## 检查" say what a finished program does.
//
// Two kinds of bullet set the run up instead of checking it: "输入" (the
// answers to the program's questions, in order) and "点击" (buttons clicked
// after the run, in order). Every other bullet is one check.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kiv::lessons {

enum class CheckKind {
  OutputHas,  // 输出有: TEXT      some printed line holds TEXT
  OutputIs,   // 输出是: A | B     the printed lines, exactly and in order
  Variable,   // 变量 NAME = VALUE the variable after the run, as the variables tab and print(str NAME) show it
  OnStage,    // 舞台上有: NAME    a visible stage object of that name
  NoErrors,   // 没有错误          the run ends without a diagnostic
  Uses,       // 用到: TEXT        the program's text holds TEXT
};

struct Check {
  CheckKind kind = CheckKind::NoErrors;
  std::string text;                // the bullet as written, without "- "
  std::string name;                // Variable: the variable; OnStage: the object
  std::string value;               // OutputHas, Uses: the text; Variable: the value
  std::vector<std::string> lines;  // OutputIs
  int line = 0;                    // of the bullet, 1-based
};

struct Lesson {
  std::string title;
  std::string starter;
  std::optional<std::string> answer;
  std::vector<Check> checks;
  std::vector<std::string> inputs;  // answers, in order
  std::vector<std::string> clicks;  // button names, in order
  std::string shown_markdown;       // the file without its answer block
};

// Why a lesson file cannot be used, in the child's and teacher's words.
struct LessonProblem {
  int line = 0;  // 1-based; 0 when the fault is the file as a whole
  std::string reason;
  // "第 N 行：reason", or the reason alone for the file as a whole.
  std::string describe() const;
};

struct ParsedLesson {
  std::optional<Lesson> lesson;  // present exactly when `problems` is empty
  std::vector<LessonProblem> problems;
};

ParsedLesson parse_lesson(std::string_view markdown);

}  // namespace kiv::lessons
