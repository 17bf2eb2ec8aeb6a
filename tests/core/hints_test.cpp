// Hints: each mistake a beginner makes gets the hint that names the right
// word or shows the corrected line, and that line parses; sound programs get
// none.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/hints/hints.h"
#include "core/hints/near_names.h"
#include "core/interp/session.h"
#include "core/parser/parse.h"

namespace kiv {
namespace {

// Runs the source in a Session of its own, so no variable, function or import from one program can
// reach the next. find_hints then gets the text together with the errors that located_errors takes
// from that run, so a mistake can be found by how the program fails as well as by how it is
// written.
std::vector<Hint> hints_of(const std::string& source) {
  Session s;
  const RunResult r = s.run(source);
  return find_hints(source, located_errors(r));
}

// The program with its line `line` replaced by `statement`, kept indented.
std::string with_line(const std::string& source, int line, const std::string& statement) {
  // The result ends every line with a newline, even a last line that had none in the source.
  // Counting starts at 1, as Hint::line does, so a hint's line number can be passed in unchanged.
  std::istringstream in(source);
  std::string out, raw;
  for (int n = 1; std::getline(in, raw); ++n) {
    // The conditional binds looser than == and +, so this appends either the indentation plus the
    // statement, or the untouched line. Only spaces count as indentation: "    n = 3" keeps its
    // first four characters and gets the statement after them.
    out += n == line ? raw.substr(0, raw.find_first_not_of(' ')) + statement : raw;
    out += '\n';
  }
  return out;
}

struct MistakeCase {
  const char* name;
  const char* program;  // after the entry line, which is line 1
  int line;
  const char* says;   // a part of the hint's text
  const char* fixed;  // the corrected statement, or null when the hint shows none
};

// Each row must lead to exactly one hint, even where a line holds two mistakes: "IF 1 = 1" is told
// about its capitals, while the corrected line "if 1 = 1:" also brings the missing colon. The
// corrected statement is written without indentation. A row with nullptr expects a hint that shows
// no corrected line, as for an ordering used without kiv-if, where the remedy is an import on
// another line.
const MistakeCase kMistakes[] = {
    {"capitalised print", "Print(\"你好\")\n", 2, "Print 要写成 print", "print(\"你好\")"},
    {"misspelt print", "prnit(\"你好\")\n", 2, "prnit 是不是想写 print", "print(\"你好\")"},
    {"capitalised if", "IF 1 = 1:\n    print(\"a\")\n", 2, "IF 要写成 if", "if 1 = 1:"},
    {"misspelt import", "improt kiv-if\n", 2, "improt 是不是想写 import", "import kiv-if"},
    {"misspelt else", "if 1 = 1:\n    print(\"a\")\nesle:\n    print(\"b\")\n", 4, "esle 是不是想写 else", "else:"},
    {"quote left open", "print(\"abc)\n", 2, "引号", "print(\"abc\")"},
    {"quote left open at the end", "a = \"abc\n", 2, "引号", "a = \"abc\""},
    {"if without its colon", "score = 5\nif score = 5\n    print(\"a\")\n", 3, "冒号", "if score = 5:"},
    {"for without its colon", "n = 1\nfor n = 3\n    n = 3\n", 3, "冒号", "for n = 3:"},
    {"capitals and no colon at once", "IF 1 = 1\n    print(\"a\")\n", 2, "IF 要写成 if", "if 1 = 1:"},
    {"wait without brackets", "wait 1\n", 2, "括号", "wait(1)"},
    {"full-width brackets", "print（\"你好\"）\n", 2, "（ ）", "print(\"你好\")"},
    {"full-width colon", "if 1 = 1：\n    print(\"a\")\n", 2, "：", "if 1 = 1:"},
    {"full-width equals", "a ＝ 1\n", 2, "＝", "a = 1"},
    {"full-width quotes, their text kept", "print(“你好，世界”)\n", 2, "“ ”", "print(\"你好，世界\")"},
    {"full-width comma, no line parses", "print(\"a\"，\"b\")\n", 2, "，", nullptr},
    {"times sign", "a = 3 × 4\n", 2, "乘号要写 *", "a = 3 * 4"},
    {"divide sign", "a = 6 ÷ 2\n", 2, "除号要写 /", "a = 6 / 2"},
    {"misspelt variable", "score = 1\nprint(str scroe)\n", 3, "是不是想写 score", "print(str score)"},
    {"misspelt variable in a condition", "score = 1\nif scroe = 1:\n    print(\"a\")\n", 3, "score", "if score = 1:"},
    {"misspelt function", "/def/(hello)\n    print(\"a\")\ndef helo\n", 4, "是不是想写 hello", "def hello"},
    {"bare Chinese word compared", "name = \"a\"\nif name = 小明:\n    print(\"a\")\n", 3, "引号",
     "if name = \"小明\":"},
    {"bare Chinese word compared beside a near name", "小红 = \"a\"\nif 小红 = 小明:\n    print(\"a\")\n", 3, "引号",
     "if 小红 = \"小明\":"},
    {"bare Chinese word printed", "print(小明)\n", 2, "引号", "print(\"小明\")"},
    {"misspelt Chinese variable", "得分 = 1\nprint(str 得份)\n", 3, "是不是想写 得分", "print(str 得分)"},
    {"misspelt Chinese function", "/def/(跳高)\n    print(\"a\")\ndef 跳搞\n", 4, "是不是想写 跳高", "def 跳高"},
    {"condition loop over a Chinese number", "次数 = 3\nfor 次数:\n    print(\"x\")\n", 3, "for(次数):", "for(次数):"},
    {"bare word compared", "answer = \"no\"\nif answer = yes:\n    print(\"a\")\n", 3, "引号", "if answer = \"yes\":"},
    {"comparison without kiv-if", "a = 1\nif a > 3:\n    print(\"a\")\n", 3, "import kiv-if", nullptr},
    {"and without kiv-if", "a = 1\nif a = 1 and a = 2:\n    print(\"a\")\n", 3, "import kiv-if", nullptr},
    {"condition loop over a number", "n = 3\nfor n:\n    print(\"x\")\n", 3, "for(n):", "for(n):"},
    {"a list's append", "a = [1]\na.append(2)\n", 3, ".append", "a = a + [2]"},
    {"len without brackets", "a = [1]\nn = len a\n", 3, "len(a)", "n = len(a)"},
    {"an element read with round brackets", "a = [1]\nb = [2]\nn = a(0) + b(0)\n", 4, "方括号", "n = a[0] + b[0]"},
    {"a text joined with +", "score = 1\nprint(\"得分：\" + score)\n", 3, "and", "print(\"得分：\" and score)"},
    {"texts joined with + after a name", "score = 1\ns = score+\"分\" + \"!\"\n", 3, "and",
     "s = score and \"分\" and \"!\""},
};

// Checks the line, the wording and the correction of each hint, then puts the correction back into
// the program to see that it parses.
TEST(Hints, EachMistakeGetsItsHint) {
  for (const MistakeCase& c : kMistakes) {
    SCOPED_TRACE(c.name);
    const std::string source = "/being/\n" + std::string(c.program);
    const std::vector<Hint> hints = hints_of(source);
    // An assertion rather than an expectation, because hints[0] is read next and an empty result
    // would be indexed out of range. A second hint for the same program fails here too.
    ASSERT_EQ(hints.size(), 1u);
    const Hint& h = hints[0];
    EXPECT_EQ(h.line, c.line);
    EXPECT_NE(h.text.find(c.says), std::string::npos) << h.text;
    // A null pointer means the hint must carry no correction. The continue keeps the null away
    // from the string comparison and from with_line below.
    if (!c.fixed) {
      EXPECT_FALSE(h.fixed);
      continue;
    }
    // The optional is dereferenced in the next lines, so it has to hold a value before the test
    // goes on.
    ASSERT_TRUE(h.fixed);
    EXPECT_EQ(*h.fixed, c.fixed);
    // The correction is also the very end of the message, so changing the wording after it breaks
    // this check.
    EXPECT_TRUE(h.text.ends_with(*h.fixed)) << h.text;
    // The whole program is parsed again with the correction in place. Errors on other lines are
    // let through; the corrected line itself must have none.
    const ParseResult p = parse(with_line(source, h.line, c.fixed));
    for (const Diagnostic& d : p.errors) EXPECT_NE(d.line, h.line) << d.message;
  }
}

TEST(Hints, EntryLineWithoutItsSlashes) {
  for (const char* first : {"being/", "/being", "being", "/Being/", "/beign/"}) {
    SCOPED_TRACE(first);
    const std::vector<Hint> hints = hints_of(std::string(first) + "\nprint(\"a\")\n");
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0].line, 1);
    // Compares the optional itself with the text, so a hint without a correction fails here
    // instead of being dereferenced.
    EXPECT_EQ(hints[0].fixed, "/being/");
  }
}

// Code that looks like a mistake but is sound, and mistakes with no hint
// worth giving (nothing close enough, nothing that would parse).
const char* const kNoHint[] = {
    "n = 3\nfor(n):\n    print(\"x\")\n",
    "done = \"\"\nfor done:\n    done = \"yes\"\n",
    "Print = 1\nprint(str Print)\n",
    "a = 2 * (3 + 4)\nprint(str a)\n",
    "print(\"你好，世界（1）\")\n",
    "b = 1\na = '：' and b\n",
    "a = 1 ← 说明（一）\n",
    "a = ^（注）^1\n",
    "import kiv-if\na = 1\nif a > 3:\n    print(\"a\")\n",
    "wait(0)\n",
    "score = 1\nprint(str elephant)\n",
    "zzzz(\"x\")\n",
    "小球 = 1\n/bot/小猫/txt/\"猫\"\nprint(str 小球)\n",
    "x = 1\ny = x\n",
    // Round brackets after a name that is no list, a + between numbers.
    "a = 1\nn = a(0)\n",
    "a = 1\nb = 2\nc = a + b + [3]\n",
};

// Some of these programs are sound, such as the one that makes Print a variable or the one with
// full-width signs inside quotes. Others fail when run, like the one printing the undefined
// elephant, where the only variable, score, is too far away to suggest.
TEST(Hints, NoneWhereNothingCloseFits) {
  for (const char* program : kNoHint) {
    SCOPED_TRACE(program);
    EXPECT_TRUE(hints_of("/being/\n" + std::string(program)).empty());
  }
}

// They run without a fault (with their plug-ins), so only lone hints could
// stand on them.
TEST(Hints, NoneOnTheExamplePrograms) {
  // The path climbs two directories from KIV_TEST_PROGRAMS. If the examples directory is not
  // there, the directory iterator throws and the test fails.
  const std::filesystem::path examples = std::filesystem::path(KIV_TEST_PROGRAMS) / ".." / ".." / "examples";
  int seen = 0;
  for (const auto& entry : std::filesystem::directory_iterator(examples)) {
    if (entry.path().extension() != ".ikv") continue;
    SCOPED_TRACE(entry.path().string());
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    // The example is not run here: an empty error list leaves find_hints with nothing but the text
    // to judge.
    EXPECT_TRUE(find_hints(text.str(), {}).empty());
    ++seen;
  }
  // Without this count, a folder holding no .ikv file would let the test pass without checking
  // anything.
  EXPECT_GT(seen, 0);
}

TEST(Hints, OneHintPerLineAndNoneForLinesOutsideTheText) {
  const std::string source = "/being/\nprint（\"a\"）\n";
  const std::vector<Hint> hints = find_hints(source, {{2, "a"}, {2, "b"}, {-1, "c"}, {9, "d"}, {0, "e"}});
  ASSERT_EQ(hints.size(), 1u);
  EXPECT_EQ(hints[0].line, 2);
}

// The bytes ff and fe cannot occur in valid UTF-8. The test asks only that nothing is thrown, not
// which hint comes back. In the literal, a hex digit written straight after \xfe would be taken
// into the escape.
TEST(Hints, MalformedTextIsReadAsReplacementCharacters) {
  const std::string source = "/being/\nprint(\"\xff\xfe）\n";
  EXPECT_NO_THROW((void)find_hints(source, {{2, "x"}}));
}

// Swapping two neighbours is a single edit, so "nmae" still finds "name". "scr" needs two
// insertions to become "score", which is too many for so short a word, and "nm" is likewise two
// away from "name". Case alone does not keep names apart: "SCORE" finds "score".
TEST(NearNames, CloseMeansOneEditForShortNamesTwoForLonger) {
  const std::vector<std::string> names = {"score", "name", "x1"};
  EXPECT_EQ(hints::nearest_name("scroe", names), "score");  // a swap
  EXPECT_EQ(hints::nearest_name("SCORE", names), "score");
  EXPECT_EQ(hints::nearest_name("scr", names), std::nullopt);
  EXPECT_EQ(hints::nearest_name("nam", names), "name");
  EXPECT_EQ(hints::nearest_name("nmae", names), "name");
  EXPECT_EQ(hints::nearest_name("nm", names), std::nullopt);
  EXPECT_EQ(hints::nearest_name("score", names), std::nullopt);  // itself is no hint
  // A very long word must simply find nothing, however many of its letters also occur in a name.
  EXPECT_EQ(hints::nearest_name(std::string(100, 's'), names), std::nullopt);
}

// A Chinese character is one edit, not the three bytes it is written with.
TEST(NearNames, ChineseCharactersCountOneEachTime) {
  const std::vector<std::string> names = {"得分", "小明同学"};
  EXPECT_EQ(hints::nearest_name("得份", names), "得分");
  // One character of four is replaced, 学 by 事, so the name is found.
  EXPECT_EQ(hints::nearest_name("小明同事", names), "小明同学");
  // The same four characters with their halves exchanged are not close: only a swap of
  // neighbouring characters is cheap, and here every position differs.
  EXPECT_EQ(hints::nearest_name("同学小明", names), std::nullopt);
  EXPECT_EQ(hints::edit_distance("得分", "分得"), 1);
}

}  // namespace
}  // namespace kiv
