// Lesson files as teachers write them: what a good one yields, and for a
// malformed one the line and the reason the teacher is told.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lessons/lesson.h"

namespace kiv::lessons {
namespace {

std::string lesson_with_checks(const std::string& checks) {
  return "# 标题\n\n说明文字\n\n```kiv starter\n/being/\n```\n\n## 检查\n" + checks;
}

TEST(LessonParse, ReadsTitleProgramsChecksAndSetUp) {
  // The first code block holds a title line, a checks heading and a check that must all be
  // ignored, since they stand inside a fence. The unreadable check at the end follows the next
  // heading and is therefore no problem either.
  const std::string text =
      "前言\n# 第 1 课：打印\n```kiv\n# 这不是标题\n## 检查\n- 输出有: 不是检查\n```\n"
      "```kiv starter\n/being/\nprint(\"a\")\n```\n"
      "```kiv answer\n/being/\nprint(\"答案\")\n```\n"
      "## 检查\n- 输出有: 15\n* 输出是：a | b |  c \n- 变量 total = 15\n- 变量：name = \"小明\"\n"
      "- 舞台上有: ball\n- 没有错误\n- 用到: for(\n- 输入: 3 | 小红\n- 点击: hi | hi\n"
      "不是条目的一行\n## 下一节\n- 看不懂: 但不在检查里\n";
  ParsedLesson p = parse_lesson(text);
  // Fatal, because the lesson is dereferenced next. The streamed description is evaluated only on
  // failure, when there is a first problem to describe.
  ASSERT_TRUE(p.problems.empty()) << p.problems.front().describe();
  const Lesson& l = *p.lesson;
  EXPECT_EQ(l.title, "第 1 课：打印");
  EXPECT_EQ(l.starter, "/being/\nprint(\"a\")\n");
  EXPECT_EQ(l.answer, "/being/\nprint(\"答案\")\n");
  EXPECT_EQ(l.shown_markdown.find("答案"), std::string::npos) << "the answer is never shown";
  EXPECT_NE(l.shown_markdown.find("kiv starter"), std::string::npos);
  // Nine bullets stand in the section, but the input and click lines are set-up and go to their
  // own lists, leaving seven. The line without a bullet is skipped.
  ASSERT_EQ(l.checks.size(), 7u);
  EXPECT_EQ(l.checks[0].kind, CheckKind::OutputHas);
  EXPECT_EQ(l.checks[0].value, "15");
  // Counted from the start of the whole text, fenced blocks included.
  EXPECT_EQ(l.checks[0].line, 17);
  EXPECT_EQ(l.checks[1].kind, CheckKind::OutputIs);
  // This bullet uses * and a full-width colon, and the spaces around each part are trimmed: " a |
  // b |  c " becomes a, b and c.
  EXPECT_EQ(l.checks[1].lines, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(l.checks[2].kind, CheckKind::Variable);
  EXPECT_EQ(l.checks[2].name, "total");
  EXPECT_EQ(l.checks[2].value, "15");
  // The quotes around a text value are removed.
  EXPECT_EQ(l.checks[3].value, "小明");
  EXPECT_EQ(l.checks[4].kind, CheckKind::OnStage);
  EXPECT_EQ(l.checks[4].name, "ball");
  EXPECT_EQ(l.checks[5].kind, CheckKind::NoErrors);
  EXPECT_EQ(l.checks[6].kind, CheckKind::Uses);
  EXPECT_EQ(l.checks[6].text, "用到: for(");
  EXPECT_EQ(l.inputs, (std::vector<std::string>{"3", "小红"}));
  // A repeated name is kept, since each entry stands for one more click.
  EXPECT_EQ(l.clicks, (std::vector<std::string>{"hi", "hi"}));
}

struct Malformed {
  const char* name;
  std::string text;
  int line;            // of the first problem
  const char* reason;  // a part of its description
};

TEST(LessonParse, MalformedLessonsSayWhichLineAndWhy) {
  // For a block that is never closed the reported line is the one that opens it (4), and for a
  // second starter it is the opening line of the second block (5).
  const Malformed cases[] = {
      {"unknown check", lesson_with_checks("- 没有错误\n- 输出包含: 5\n"), 11, "看不懂这条检查「输出包含: 5」"},
      {"no colon", lesson_with_checks("- 输出有 5\n"), 10, "看不懂这条检查"},
      {"empty value", lesson_with_checks("- 输出有:   \n"), 10, "「输出有」后面要写上内容"},
      {"variable without value", lesson_with_checks("- 变量 n\n"), 10, "变量 名字 = 值"},
      {"variable not a name", lesson_with_checks("- 变量 1分 = 5\n"), 10, "不是变量的名字"},
      {"click not a name", lesson_with_checks("- 点击: hi | 1号\n- 没有错误\n"), 10, "「1号」不是按钮的名字"},
      {"only set-up", lesson_with_checks("- 输入: 3\n"), 0, "「## 检查」下面还没有检查"},
      {"no checks section", "# 标题\n```kiv starter\n/being/\n```\n", 0, "没有「## 检查」"},
      {"no title", "```kiv starter\n/being/\n```\n## 检查\n- 没有错误\n", 0, "没有标题"},
      {"no starter", "# 标题\n## 检查\n- 没有错误\n", 0, "没有起始程序"},
      {"unclosed block", "# 标题\n## 检查\n- 没有错误\n```kiv starter\n/being/\n", 4, "缺少结尾的 ```"},
      {"two starters", "# 标题\n```kiv starter\n/being/\n```\n```kiv starter\n/being/\n```\n## 检查\n- 没有错误\n", 5,
       "已经有一个 starter"},
  };
  for (const Malformed& c : cases) {
    SCOPED_TRACE(c.name);
    ParsedLesson p = parse_lesson(c.text);
    // A single problem is enough to withhold the lesson, even where the other checks are well
    // formed.
    EXPECT_FALSE(p.lesson);
    ASSERT_FALSE(p.problems.empty());
    const LessonProblem& first = p.problems.front();
    EXPECT_EQ(first.line, c.line);
    EXPECT_NE(first.describe().find(c.reason), std::string::npos) << first.describe();
    if (c.line > 0) {
      EXPECT_EQ(first.describe().rfind("第 " + std::to_string(c.line) + " 行：", 0), 0u);
    }
  }
}

}  // namespace
}  // namespace kiv::lessons
