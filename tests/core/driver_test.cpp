// The parse driver: entry line, comments, popup blocks, joined lines,
// imports, unrecognised lines and the order of diagnostics.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/model/errors.h"
#include "core/model/messages.h"
#include "core/parser/parse.h"
#include "tests/core/driver_outcome.h"

namespace kiv {
namespace {

using testing::at;
using testing::describe;
using testing::diagnostics;
using testing::statement_outcome;

const std::string kGenesis = at(1, err(ERR_GENESIS, "第 1 行必须写 /being/ 作为程序入口"));
const std::string kUnclosed = "弹窗块缺少结尾 {pop}（{pop} 和 {pop} 要成对出现）";

// Every top-level node described, one per line, or the diagnostics.
std::string program_outcome(const std::string& src) {
  const ParseResult r = parse(src);
  if (!r.errors.empty()) return diagnostics(r);
  std::string out;
  for (const NodePtr& n : *r.nodes) out += (out.empty() ? "@" : "\n@") + std::to_string(n->line) + " " + describe(*n);
  return out;
}

TEST(Driver, EntryLine) {
  struct Case {
    std::string src;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"", kGenesis},
      {"\n/being/", kGenesis},
      {"^note^\n/being/", kGenesis},
      {"/being/ ^note^", kGenesis},
      {"/being/ ← 入口", kGenesis},
      {"/Being/", kGenesis},
      {"\xEF\xBB\xBF/being/", kGenesis},  // a byte-order mark is not white space
      {"/being/", ""},
      {" \t/being/\xE3\x80\x80\r\n", ""},
      // Nothing else is reported when the entry line is missing, not even an
      // unclosed popup block.
      {"hello\n{pop}\nzzz\n", kGenesis},
      {"{pop}\n/being/\n", kGenesis},
  };
  for (const Case& c : cases) EXPECT_EQ(program_outcome(c.src), c.expected) << c.src;
  const ParseResult only_entry = parse("/being/");
  ASSERT_TRUE(only_entry.nodes);
  EXPECT_TRUE(only_entry.nodes->empty());
}

TEST(Driver, StripInlineComments) {
  struct Case {
    std::string raw;
    std::string stripped;
  };
  const std::vector<Case> cases = {
      {"print(str a) ← 输出: 1,2", "print(str a)"},
      {R"(print("a←b"))", R"(print("a←b"))"},
      {"print('^x^')", "print('^x^')"},
      {"a = 5 ^", "a = 5 ^"},
      {"a = 1 ^note^ + 2", "a = 1  + 2"},
      {"a ^b ^c^ d", "a c^ d"},
      // Quotes are not looked at while searching the closing caret.
      {R"(^"^ x)", " x"},
      {"'a' ^c^ b", "'a'  b"},
      // An unclosed quote makes the rest of the line text.
      {"it's ^c^ x ← y", "it's ^c^ x ← y"},
      {R"(print("it's") ^c^)", R"(print("it's"))"},
      {"a = 1 ^c^ \t\xE3\x80\x80", "a = 1"},
      {"  a", "  a"},
      {"^a\nb^c", "c"},  // a joined popup block is one line
  };
  for (const Case& c : cases) EXPECT_EQ(strip_inline_comments(c.raw), c.stripped) << c.raw;
}

TEST(Driver, CommentsInPrograms) {
  struct Case {
    std::string body;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"print(str a) ← 输出: 1,2", R"(@2 PRINT ref="a" str_mode=true)"},
      {"a = 1 ^note^ + 2", R"(@2 ASSIGN name="a" value="1  + 2")"},
      {"^only a comment^\n← 说明\n    # indented comment\n#print(1)\n\n \t\n", ""},
      {"//old", at(2, err(ERR_DEPRECATED, "//old（请写成 ^注释内容^）"))},
      {"// old ^c^", at(2, err(ERR_DEPRECATED, "// old（请写成 ^注释内容^）"))},
      // Unrecognised lines are quoted with their comments.
      {"zzz ^c^", at(2, err(ERR_SIGNAL, "zzz ^c^"))},
      {"中 ← c", at(2, err(ERR_SIGNAL, msg::chinese_statement_word("中 ← c")))},
      {"/x/中", at(2, err(ERR_SIGNAL, "/x/中"))},
  };
  for (const Case& c : cases) EXPECT_EQ(program_outcome("/being/\n" + c.body + "\n"), c.expected) << c.body;
}

TEST(Driver, LinesJoinedByHash) {
  EXPECT_EQ(program_outcome("/being/\na = 1 # b = 2\n"),
            R"(@2 MULTI {ASSIGN name="a" value="1"; ASSIGN name="b" value="2"})");
  EXPECT_EQ(program_outcome("/being/\n\ta = 1 #\n"), R"(@2 ASSIGN name="a" value="1")");
  EXPECT_EQ(program_outcome("/being/\nprint(\"a#b\")\n"), R"(@2 PRINT text="a#b")");
}

TEST(Driver, LineEndsAndBytes) {
  EXPECT_EQ(program_outcome("/being/\r\nprint(\"a\")\r\n\r\nn = 1\r\n"),
            "@2 PRINT text=\"a\"\n@4 ASSIGN name=\"n\" value=\"1\"");
  EXPECT_EQ(program_outcome("/being/\n\xFF = 1\n"), at(2, err(ERR_SIGNAL, "\xEF\xBF\xBD = 1")));
}

TEST(Driver, UnclosedPopupBlock) {
  // Every later line is still read, and the block's diagnostic is sorted in
  // among the others.
  EXPECT_EQ(program_outcome("/being/\nzzz\n  {pop}\n//old\nn = 1\n"),
            at(2, err(ERR_SIGNAL, "zzz")) + "\n" + at(3, err(ERR_SYNTAX, kUnclosed)) + "\n" +
                at(4, err(ERR_DEPRECATED, "//old（请写成 ^注释内容^）")));
}

// The popup grammar itself is tested with the popup blocks; here only what
// the driver makes of the source lines.
TEST(Driver, ClosedPopupBlockLineNumbers) {
  const ParseResult r = parse("/being/\nimport pop\n{pop}\n<ti>a\nb ^c^\nc\n  {pop}\nzzz\n");
  for (const Diagnostic& d : r.errors) EXPECT_FALSE(d.line > 3 && d.line < 8) << d.line << " " << d.message;
  EXPECT_EQ(r.errors.back(),
            (Diagnostic{8, err(ERR_SIGNAL, "zzz"), std::nullopt, {FaultKind::UnknownStatement, "zzz"}}));

  // Markers are recognised before comments are removed: a marker with a
  // comment behind it opens no block, so the next marker stands alone.
  const ParseResult c = parse("/being/\n{pop} ^c^\nn = 1\n{pop}\n");
  for (const Diagnostic& d : c.errors) EXPECT_NE(d.line, 3) << d.message;
  EXPECT_NE(std::find(c.errors.begin(), c.errors.end(), Diagnostic{4, err(ERR_SYNTAX, kUnclosed)}), c.errors.end());
}

TEST(Driver, Imports) {
  const std::string only =
      "（当前只支持 import sm / import slowmove / import botlight / import pop / import bm / "
      "import xym / import kiv-if / import kiv-key）";
  struct Case {
    std::string stmt;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"import sm", "IMPORT_SM"},
      {"import slowmove", "IMPORT_SM"},
      {"import botlight", "IMPORT_BOTLIGHT"},
      {"IMPORT Pop", "IMPORT_POP"},
      {"import bm", "IMPORT_BM"},
      {"import kiv-if", "IMPORT_KIVIF"},
      {"Import KIV-KEY", "IMPORT_KIVKEY"},
      {"import\tsm ^说明^", "IMPORT_SM"},
      {"import XYM", R"(IMPORT_LIB lib_name="xym")"},
      {"import sm // c", at(2, err(ERR_DEPRECATED, "import 行不能带 // 注释了（请写成 ^注释^）：import sm // c"))},
      {"import a b", at(2, err(ERR_LIB, "import a b" + only))},
      {"importsm", at(2, err(ERR_LIB, "importsm" + only))},
      {"important = 1", at(2, err(ERR_LIB, "important = 1" + only))},
      {"import 中文", at(2, err(ERR_LIB, "import 中文" + only))},
      {"import NoSuch-Lib",
       at(2, err(ERR_LIB, "import NoSuch-Lib（找不到语法库 \"nosuch-lib\"，请检查 lib/ 目录下是否有 nosuch-lib.py）"))},
  };
  for (const Case& c : cases) EXPECT_EQ(statement_outcome("", c.stmt), c.expected) << c.stmt;
}

TEST(Driver, ImportFlagsFollowLineOrder) {
  // Importing twice is harmless, and an import inside a block still switches
  // on every later line.
  EXPECT_EQ(program_outcome("/being/\nimport xym\nimport xym\n"),
            "@2 IMPORT_LIB lib_name=\"xym\"\n@3 IMPORT_LIB lib_name=\"xym\"");
  EXPECT_EQ(statement_outcome("if a:\n    import bm\n", "n = bm/1/2"), R"(BM_RAND name="n" lo="1" hi="2")");
  EXPECT_EQ(statement_outcome("n = bm/1/2\nimport bm\n", "m = bm/1/2"),
            at(2, err(ERR_LIB, "随机数语法需要先 import bm（在上一行加 import bm）")));
}

TEST(Driver, AllFaultsReportedInLineOrder) {
  EXPECT_EQ(program_outcome("/being/\nfor 3:\nn = 1\n1a = 2\nprint('x')\nxy = 1\n"),
            at(2, err(ERR_SYNTAX, "for 3:（计次循环要写括号，正确写法: for(3):）")) + "\n" +
                at(4, err(ERR_IDENTITY, "变量名 '1a' 不合法（名字须字母开头，只用字母和数字，禁用下划线）")) + "\n" +
                at(6, err(ERR_SYNTAX, "'xy' 是坐标保留字：只能读按钮坐标（如 x(球)），不能当变量名")));
}

// Hostile text: parse always returns, with either nodes or diagnostics.
TEST(Driver, NeverFailsOnMalformedText) {
  const std::vector<std::string> sources = {
      "{pop}",
      "/being/\n{pop}",
      "/being/\n{pop}\n{pop}",
      "/being/\n^",
      "/being/\n\"",
      "/being/\n'←",
      "/being/\n# # #",
      std::string("/being/\n\0\n", 10),
      "/being/\n\xC3",
      "/being/\na" + std::string(100000, '#'),
      "/being/\n" + std::string(50001, '^'),
      "/being/\nprint(a" + std::string(100000, ' ') + "x)",
      "/being/\nn = " +
          [] {
            std::string s;
            for (int i = 0; i < 20000; ++i) s += "a and ";
            return s + "a";
          }(),
  };
  for (const std::string& s : sources) {
    const ParseResult r = parse(s);
    EXPECT_NE(r.nodes.has_value(), !r.errors.empty()) << s.substr(0, 40);
  }
}

}  // namespace
}  // namespace kiv
