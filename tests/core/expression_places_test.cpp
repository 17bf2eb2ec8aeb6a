// Every place a statement takes a value takes any expression: each case is
// one the older text patterns refused. Lists are read, changed, counted and
// grown; a position outside the list ends the run with its range.
#include <gtest/gtest.h>

#include "core/interp/session.h"
#include "interp_run_helpers.h"

namespace kiv {
namespace {

using testing::error_of;
using testing::printed;

struct PlaceCase {
  const char* place;
  const char* body;   // after the entry line
  const char* touch;  // an object touched after the run, or null
  const char* want;   // printed by the run and the handler, or "!" and the error
};

// Every case runs in a Session of its own, so variables and buttons of one case cannot reach the
// next. Mismatches are reported with EXPECT, so one wrong case does not hide those after it.
void run_cases(const std::vector<PlaceCase>& cases) {
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(std::string(c.place) + "\n" + c.body);
    Session s;
    const RunResult r = s.run("/being/\n" + std::string(c.body));
    // A failed run is reduced to "!" and its error; lines printed before the failure are not
    // compared, so an error case states the error alone.
    std::string out = r.errors.empty() ? printed(r) : "!" + error_of(r);
    if (c.touch && r.errors.empty()) {
      // The touch comes after the run in the same session, so it acts on the buttons the run left
      // behind.
      const HandlerOutcome h = s.touch(find_button(*s.buttons(), c.touch));
      if (h.no_handler) out += "(no handler)";
      if (h.output)
        for (const OutputEntry& e : *h.output) out += e.text + "\n";
      // A handler's error is added behind what it had printed, unlike a run's error, which
      // replaces the output.
      if (h.error) out += "!" + *h.error;
    }
    EXPECT_EQ(out, c.want);
  }
}

// The expected texts depend on these coordinates: with x=100 and y=-175 both y(ball) < -170 and
// x(ball) >= 0 hold, and y(ball) + 1 prints -174.
constexpr char kBall[] = "import xym\nimport kiv-if\n/bot/ball/txt/\"o\"/x=100/y=-175\n";

// PlaceCase holds bare pointers, so a string built here must live until the run_cases call that
// uses its c_str() returns; the test keeps each one in a named local.
std::string with_ball(const char* rest) { return std::string(kBall) + rest; }

TEST(ExpressionPlaces, EveryPlaceTakesAnExpression) {
  const std::string wall =
      with_ball("if y(ball) < -170:\n    print(\"wall\")\nif x(ball) >= 0:\n    print(\"right\")\n");
  const std::string read = with_ball("yy = y(ball) + 1\nprint(str yy)\n");
  // The slash in (6 / 2) stands in parentheses and so does not end the argument: a becomes 3, b
  // reads 100, and "3,100" is printed.
  const std::string args =
      with_ball("/def/(f)/v/a/v/b\n    print(str a and \",\" and b)\ndef f /a=(6 / 2)/b=x(ball)\n");
  const std::string move = with_ball("/m/ball/x=x(ball) + 5/y=y(ball) * 0\nprint(str x(ball) and \" \" and y(ball))\n");
  // Equal bounds leave one possible result, so the random number is 7 each time and the handler
  // prints 7 * 2 = 14.
  const std::string touch = "import bm\n/bot/b/txt/\"b\"\n/e/b/e/#n = bm/7/7 # print(str n * 2)\n";
  run_cases({
      {"both sides of an ordering", wall.c_str(), nullptr, "wall\nright\n"},
      {"a coordinate on the right of =", read.c_str(), nullptr, "-174\n"},
      {"a random number in a function", "import bm\n/def/(f)\n    a = bm/-3/-3\n    print(str a)\ndef f\n", nullptr,
       "-3\n"},
      {"a random number in a touch handler", touch.c_str(), "b", "14\n"},
      {"a counted loop's count", "k = 1\nfor((k + 1) * 2):\n    print(\"x\")\n", nullptr, "x\nx\nx\nx\n"},
      {"call arguments with / in parentheses", args.c_str(), nullptr, "3,100\n"},
      {"a move's targets", move.c_str(), nullptr, "105 0\n"},
      {"a wait", "t = 0\nwait(t / 10)\nprint(\"done\")\n", nullptr, "done\n"},
      {"print(str EXPR)", "n = 7\nprint(str n % 2 = 1)\nprint(str -n / 2)\n", nullptr, "True\n-3.5\n"},
      {"the parts of a concatenation", "score = 4\ns = \"得分：\" and score * 10 and \"!\"\nprint(s)\n", nullptr,
       "得分：40!\n"},
      {"and inside quotes and names", "band = \"rock and roll\"\nprint(band)\n", nullptr, "rock and roll\n"},
      {"x and y as plain names", "x = 3\ny = x * 2\nprint(str x + y)\n", nullptr, "9\n"},
      {"a remainder tests for even numbers", "n = 0\nfor(4):\n    n = n + 1\n    if n % 2 = 0:\n        print(str n)\n",
       nullptr, "2\n4\n"},
      {"a list element as a condition", "a = [0, 1]\nif a[1]:\n    print(\"yes\")\n", nullptr, "yes\n"},
  });
}

TEST(ExpressionPlaces, ListsAreReadChangedCountedAndGrown) {
  // Assigning to an element changes the list itself, so after b = a, a[0] = 5 shows in b too; +
  // builds a new list and leaves other holders with the old one. A position of -1 is refused, not
  // counted from the end.
  run_cases({
      {"read", "a = [10, 20, 30]\nb = a[1] + a[2]\nprint(str b)\n", nullptr, "50\n"},
      {"change, shared by the variables that hold the list", "a = [1, 2, 3]\nb = a\na[0] = 5\nprint(str b)\n", nullptr,
       "5,2,3\n"},
      {"change by a computed position", "a = [1, 2, 3]\ni = 1\na[i + 1] = \"x\"\nprint(a)\n", nullptr, "[1, 2, 'x']\n"},
      {"count", "a = [1, 2, 3]\nprint(str len(a))\nprint(str len([]))\n", nullptr, "3\n0\n"},
      {"append", "a = []\nfor(3):\n    a = a + [len(a)]\nprint(str a)\n", nullptr, "0,1,2\n"},
      {"join two lists into a new one", "a = [1]\nb = a + [2] + a\nprint(str a and \"|\" and b)\n", nullptr,
       "[1]|[1, 2, 1]\n"},
      {"a list written in the program is a new one each time", "for(2):\n    a = [0]\n    a = a + [1]\nprint(str a)\n",
       nullptr, "0,1\n"},
      {"append keeps another holder's list as it was", "a = [1]\nb = a\na = a + [2]\nprint(str b and \"|\" and a)\n",
       nullptr, "[1]|[1, 2]\n"},
      {"read out of range", "a = [1, 2, 3]\nprint(str a[5])\n", nullptr,
       "!Entity missing. 实体缺失（找不到这东西）。 列表 'a' 没有第 5 个元素（范围 0~2）"},
      {"change out of range", "a = [1, 2, 3]\na[-1] = 0\n", nullptr,
       "!Entity missing. 实体缺失（找不到这东西）。 列表 'a' 没有第 -1 个元素（范围 0~2）"},
  });
}

}  // namespace
}  // namespace kiv
