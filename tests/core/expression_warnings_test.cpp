// The expression problems a program shows before it runs: each bad
// expression gives its warning at its line and columns, in every place a
// statement takes a value; sound programs give none.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/hints/expression_checks.h"
#include "core/lessons/lesson.h"
#include "core/model/reference.h"
#include "core/parser/parse.h"

namespace kiv {
namespace {

namespace fs = std::filesystem;
using expr::ProblemKind;

// A program with parse errors has no nodes, so the statements in r.recognised are checked instead;
// the case with "zz zz" on the line after "a = 1 +" needs this to get its warning.
std::vector<ExpressionWarning> warnings_of(const std::string& source) {
  const ParseResult r = parse(source);
  return expression_warnings(r.nodes ? *r.nodes : r.recognised, source);
}

// Writes each range half-open, as [begin,end), next to its problem text. The tests add this to
// their failure messages, so a wrong count shows which warnings came.
std::string describe(const std::vector<ExpressionWarning>& ws) {
  std::string s;
  for (const ExpressionWarning& w : ws)
    s += "line " + std::to_string(w.line) + " [" + std::to_string(w.begin) + "," + std::to_string(w.end) + ") " +
         expr::problem_text(w.problem) + "\n";
  return s;
}

struct BadCase {
  const char* what;
  const char* program;  // after "/being/"
  int line;
  // Columns start at 0 and end is one past the last: the & of "a = 3 & 4" is [6,7). In "小球 = (1 +
  // 2" the final 2 is at 10, where a count of UTF-8 bytes would give 14.
  int begin, end;  // code points of the line
  ProblemKind kind;
};

// A missing operand is marked at the operator before the gap, an empty list element at the comma
// after it. A missing import marks the part that needs it: x(ball) in "b = x(ball) + 1" is [4,11),
// while two orderings joined by "and" share one range, [3,18).
const BadCase kBad[] = {
    {"missing operand", "a = 1 +", 2, 6, 7, ProblemKind::MissingOperand},
    {"missing ) stands at the last character", "import kiv-if\na = 2\nif (a > 1:\n    print(\"x\")", 4, 8, 9,
     ProblemKind::MissingCloseParen},
    {"unknown symbol", "a = 3 & 4", 2, 6, 7, ProblemKind::UnknownSymbol},
    {"double equals in a condition", "a = 1\nif a == 1:\n    print(\"x\")", 3, 5, 7, ProblemKind::DoubleEquals},
    {"a text ordered", "import kiv-if\nif \"abc\" > 3:\n    print(\"x\")", 3, 3, 8, ProblemKind::TextOrdering},
    {"a call where an element is meant", "a = [1]\nb = a(0)", 3, 4, 5, ProblemKind::CallNotAllowed},
    {"an empty list element", "c = [1, , 2]", 2, 8, 9, ProblemKind::EmptyItem},
    {"a literal zero divisor", "a = 5\nd = a / 0", 3, 8, 9, ProblemKind::DivisionByZero},
    {"remainder by zero", "d = 7 % 0", 2, 8, 9, ProblemKind::DivisionByZero},
    {"an element's position", "a = [1, 2]\na[1 +] = 3", 3, 4, 5, ProblemKind::MissingOperand},
    {"the value after an element's position of the same text", "a = [1, 2]\na[0] = 0 +", 3, 9, 10,
     ProblemKind::MissingOperand},
    {"a name equal to its value is passed over", "a = a +", 2, 6, 7, ProblemKind::MissingOperand},
    {"columns count code points", "小球 = (1 + 2", 2, 10, 11, ProblemKind::MissingCloseParen},
    {"a function body's statement, at its own line", "/def/(f)\n    print(\"a\")\n    e = 2 *\ndef f", 4, 10, 11,
     ProblemKind::MissingOperand},
    {"a call's argument", "/def/(f)/v/a/v/b\n    print(str a)\ndef f /a=1/b=1 +", 4, 15, 16,
     ProblemKind::MissingOperand},
    {"an if's body", "import kiv-if\na = 1\nif a > 0:\n    b = a +", 5, 10, 11, ProblemKind::MissingOperand},
    {"an else branch", "a = 1\nif a = 0:\n    b = 1\nelse:\n    b = (a", 6, 9, 10, ProblemKind::MissingCloseParen},
    {"a button's touch handler", "/bot/b/txt/\"按\"/c=34/x=0/y=50\n    n = 1 &", 3, 10, 11, ProblemKind::UnknownSymbol},
    {"a condition loop", "n = 0\nfor n ==3:\n    n = n + 1", 3, 6, 8, ProblemKind::DoubleEquals},
    {"a move's target", "/bot/ball/txt/\"球\"/c=34/x=0/y=0\n/m/ball/x=5 / 0/y=2", 3, 14, 15,
     ProblemKind::DivisionByZero},
    {"a wait", "wait(1 / 0)", 2, 9, 10, ProblemKind::DivisionByZero},
    {"a printed expression", "print(str 1 % 0)", 2, 14, 15, ProblemKind::DivisionByZero},
    {"a counted loop", "for(3 / 0):\n    print(\"x\")", 2, 8, 9, ProblemKind::DivisionByZero},
    {"the second statement of a line", "a = 1 # b = 2 +", 2, 14, 15, ProblemKind::MissingOperand},
    {"an ordering in a program without import kiv-if", "a = 2\nif a > 1:\n    print(\"x\")", 3, 3, 8,
     ProblemKind::NeedsImport},
    {"one warning covers all an expression lacks the import for", "a = 2\nif a > 1 and a < 3:\n    print(\"x\")", 3, 3,
     18, ProblemKind::NeedsImport},
    {"a coordinate read without import xym", "/bot/ball/txt/\"球\"/c=34/x=0/y=0\nb = x(ball) + 1", 3, 4, 11,
     ProblemKind::NeedsImport},
    {"a random number without import bm", "c = bm/1/5 + 1", 2, 4, 10, ProblemKind::NeedsImport},
    {"a comment after the value is not searched", "a = 1 + ← 1 +", 2, 6, 7, ProblemKind::MissingOperand},
    {"found on a line beside another line's error", "a = 1 +\nzz zz", 2, 6, 7, ProblemKind::MissingOperand},
};

TEST(ExpressionWarnings, EachBadExpressionAtItsLineAndColumns) {
  for (const BadCase& c : kBad) {
    const auto ws = warnings_of(std::string("/being/\n") + c.program + "\n");
    // This is an ASSERT because the lines below index ws[0]; a wrong count ends the test at that
    // case.
    ASSERT_EQ(ws.size(), 1u) << c.what << "\n" << describe(ws);
    EXPECT_EQ(ws[0].line, c.line) << c.what;
    EXPECT_EQ(ws[0].begin, c.begin) << c.what << "\n" << describe(ws);
    EXPECT_EQ(ws[0].end, c.end) << c.what << "\n" << describe(ws);
    EXPECT_EQ(ws[0].problem.kind, c.kind) << c.what << "\n" << describe(ws);
  }
}

TEST(ExpressionWarnings, SeveralOnOneLineInColumnOrder) {
  // Both operands of this ordering are texts that are not numbers, so each gets its own warning,
  // the left one at 3 and the right one at 9.
  const auto ordered = warnings_of("/being/\nimport kiv-if\nif \"a\" < \"b\":\n    print(\"x\")\n");
  ASSERT_EQ(ordered.size(), 2u) << describe(ordered);
  EXPECT_EQ(ordered[0].begin, 3);
  EXPECT_EQ(ordered[1].begin, 9);
  EXPECT_EQ(expr::problem_text(ordered[0].problem), "文字 'a' 不是数字，不能比较大小");
  // Two arguments written alike: each is found where it stands.
  const auto args = warnings_of("/being/\n/def/(f)/v/a/v/b\n    print(str a)\ndef f /a=1 +/b=1 +\n");
  // Both values read "1 +", so looking the text up from the start of the line would find the first
  // one twice; the operators must come out at 11 and 17.
  ASSERT_EQ(args.size(), 2u) << describe(args);
  EXPECT_EQ(args[0].begin, 11);
  EXPECT_EQ(args[1].begin, 17);
}

// Binary mode keeps line ends as they are in the file, so the parser gets the same bytes. A file
// that cannot be opened gives an empty string.
std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(ExpressionWarnings, NoneForSoundPrograms) {
  std::vector<std::pair<std::string, std::string>> programs;
  for (const auto& e : fs::directory_iterator(KIV_EXAMPLES))
    if (e.path().extension() == ".ikv") programs.emplace_back(e.path().filename().string(), read(e.path()));
  for (const auto& e : fs::directory_iterator(KIV_LESSONS)) {
    if (e.path().extension() != ".md") continue;
    const lessons::ParsedLesson p = lessons::parse_lesson(read(e.path()));
    if (!p.lesson) continue;
    programs.emplace_back(e.path().filename().string() + " starter", p.lesson->starter);
    if (p.lesson->answer) programs.emplace_back(e.path().filename().string() + " answer", *p.lesson->answer);
  }
  // Every reference entry's example, as its "试一试" runs it.
  for (const reference::Entry& e : reference::entries()) {
    std::string program = "/being/\n";
    for (std::string_view l : e.before) program += std::string(l) + "\n";
    // When the example is the entry line itself, adding it would put /being/ in the program twice.
    if (e.example != "/being/") program += std::string(e.example) + "\n";
    for (std::string_view l : e.after) program += std::string(l) + "\n";
    programs.emplace_back(std::string(e.title), program);
  }
  // The loop below would pass with nothing to check, so this demands that the folders and the
  // reference gave more than 60 programs, counted before the handwritten ones are added.
  ASSERT_GT(programs.size(), 60u);
  // Holds sound lines close to the bad cases above: "3" > 2 orders a text that is a number, and 5
  // / 0.5 has a divisor that starts with 0 but is not zero.
  programs.emplace_back("the new grammar",
                        "/being/\nimport kiv-if\nimport xym\nimport bm\n/bot/ball/txt/\"球\"/c=34/x=0/y=0\n"
                        "b = [3, 4]\na = b[0] % 2\nif y(ball) < -170:\n    print(\"底\")\n小球 = bm/-200/200\n"
                        "n = len(b) * (a + 1) / 2\nb = b + [5]\nb[0] = -a\nif a >= 0 and not_a = 0 or a != 1:\n"
                        "    print(str a)\nt = \"得分：\" and a\nfor((a + 1) * 2):\n    wait(a / 10)\n"
                        "/m/ball/x=x(ball) + 1/y=-y(ball)\nif \"3\" > 2:\n    print(\"x\")\nq = 5 / 0.5\n");
  // An import anywhere may come first when the line runs.
  programs.emplace_back("an import below the function that needs it",
                        "/being/\n/def/(f)\n    if a > 1:\n        print(\"x\")\nimport kiv-if\na = 2\ndef f\n");
  for (const auto& [name, text] : programs) {
    // An example that imports a plug-in library does not parse here (there
    // are no plug-ins): its other lines are still looked at.
    const ParseResult r = parse(text);
    // This program must also parse without errors; otherwise a line the parser refused could go
    // unchecked, and an empty warning list would prove nothing about it.
    if (name == "the new grammar") {
      // The message after << is evaluated only when the check fails, so front() is not called on
      // an empty list.
      EXPECT_TRUE(r.errors.empty()) << r.errors.front().message;
    }
    const auto ws = expression_warnings(r.nodes ? *r.nodes : r.recognised, text);
    EXPECT_TRUE(ws.empty()) << name << "\n" << describe(ws);
  }
}

}  // namespace
}  // namespace kiv
