// The statement table read in both places: the same text on a program line
// and inside a line, where the two readings differ by rule order, by where a
// rule applies or by where an import gate is checked.
#include <gtest/gtest.h>

#include <string>

#include "core/model/errors.h"
#include "core/parser/statement_rules.h"
#include "tests/core/driver_outcome.h"
#include "tests/core/statement_ctx.h"

namespace kiv {
namespace {

std::string verdict(const FormResult& r) {
  if (r.node) return testing::describe(*r.node);
  if (r.error) return "! " + *r.error;
  return "-";
}

TEST(StatementRules, TextReadOnALineAndInsideALine) {
  const struct {
    const char* text;
    std::string on_line;
    std::string inside_line;
  } cases[] = {
      // Rule order: the concatenating print comes first only inside a line.
      {"print(str andy)", R"(PRINT ref="andy" str_mode=true)", R"(PRINT ref="andy" str_mode=true)"},
      {"print(bandit)", R"(PRINT ref="bandit" str_mode=false)", R"(PRINT ref="bandit" str_mode=false)"},
      // Rule order: a call before the assignment only on a line of its own.
      {"def = 1", "! " + err(ERR_ARG, "def = 1（正确写法: def 名字 [/参数=值/参数=值]）"),
       "! " + err(ERR_SYNTAX, "'def' 是 KIV 关键词，不能当变量名")},
      // Gates checked only on a line of its own.
      {"open key", "! " + err(ERR_LIB, "键盘检测需要先 import kiv-key（在上一行加 import kiv-key）"), "OPEN_KEY"},
      {"k = <key>", "! " + err(ERR_LIB, "键盘检测需要先 import kiv-key（在上一行加 import kiv-key）"),
       R"(KEY_READ name="k")"},
      // Rules of one place only.
      {"n = bm/1/10", "! " + err(ERR_LIB, "随机数语法需要先 import bm（在上一行加 import bm）"),
       R"(ASSIGN name="n" value="bm/1/10")"},
      {"else", "-", "ELSE"},
      {"/h/b", "! " + err(ERR_BRACKET, "/h/b（正确写法: /h/名字/h/，结尾别忘了 /h/）"), "-"},
      {"a = \"x\" and b", R"(ASSIGN name="a" concat=[lit"x" ref"b"])", R"(ASSIGN name="a" value=""x" and b")"},
      // A gate checked before the form: the import message wins over the malformed move.
      {"sm:/m/b", "! " + err(ERR_LIB, "sm 滑动语法需要先 import sm（在第 3 行之前加一行 import sm）"),
       "! " + err(ERR_LIB, "sm 滑动语法需要先 import sm")},
      // A gate checked after the form: the malformed statement's own message wins.
      {"botlight_2", "! " + err(ERR_SYNTAX, "botlight_2（正确写法: botlight_0 关闭高亮 / botlight_1 开启高亮）"), "-"},
      // Joined pieces: a call is split only on a line of its own.
      {"def f /a=1#print(a)", R"(MULTI {FUNC_CALL name="f"; PRINT ref="a" str_mode=false})", R"(FUNC_CALL name="f")"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(verdict(classify_statement(c.text, testing::on_line(3))), c.on_line);
    EXPECT_EQ(verdict(classify_statement(c.text, testing::inside_line(3))), c.inside_line);
  }
}

TEST(StatementRules, OpenGatesLetTheFormDecide) {
  Imports all;
  all.sm = all.bm = all.kivkey = all.botlight = true;
  const struct {
    const char* text;
    std::string verdict;
  } cases[] = {
      {"sm:/m/b", "! " + err(ERR_SYNTAX, "sm:/m/b（正确写法: sm:/m/名字/x=N/y=M）")},
      {"n = bm/1/10", R"(BM_RAND name="n" lo="1" hi="10")"},
      {"open key", "OPEN_KEY"},
      {"botlight_1", "BOTLIGHT value=1"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(verdict(classify_statement(c.text, testing::on_line(3, all))), c.verdict) << c.text;
}

}  // namespace
}  // namespace kiv
