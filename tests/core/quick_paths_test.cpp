// The interpreter's direct paths (variables by the name's number, the steps
// made for their operands' shapes, parameters bound in place) against its
// general path, which a shared environment always takes: every program must
// print, fail and leave its variables the same either way.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/interp/session.h"
#include "interp_run_helpers.h"

namespace kiv {
namespace {

using testing::error_of;
using testing::printed;

// All that one run leaves behind for comparison. Variables are kept as name and literal form, so
// that the number 5 and the text '5', or 3 and 3.0, count as different even where they would print
// alike.
struct Outcome {
  std::string printed;
  std::string error;
  std::optional<int> failure_line;
  std::vector<std::pair<std::string, std::string>> variables;
};

// A live stage makes the environment shared from the first statement on.
Outcome run_with(std::string_view body, bool shared) {
  RunExtras extras;
  // The callback ignores its events; having one set is what matters. Without it the run keeps to
  // the direct paths.
  if (shared) extras.callbacks.stage = [](StageEvent&&) {};
  Session s(std::move(extras));
  // Imports kiv-if for every program, as many of them use conditions. These two lines shift the
  // body's line numbers equally in both runs, so failure lines remain comparable.
  const RunResult r = s.run("/being/\nimport kiv-if\n" + std::string(body));
  Outcome o{printed(r), error_of(r), r.failure_line, {}};
  for (const auto& [name, value] : r.env->variables()) o.variables.emplace_back(name, literal_form(value));
  // Sorted by name, because the order in which the environment hands out its variables is no part
  // of the comparison.
  std::sort(o.variables.begin(), o.variables.end());
  return o;
}

// The name only labels failures; the program is the body after the two lines that run_with puts in
// front.
struct PathCase {
  const char* name;
  const char* program;
};

// No expected results are given: a case checks only that both paths agree, so a program that stops
// with an error is as useful as one that finishes. Several cases aim at state that could be left
// over. In "a literal argument the body changes", n has to start from 1 in each of the three
// calls; a path that kept the changed value in place of the literal would start the second call
// from 2. "Steps of a variable itself" starts one below the 64-bit maximum, so the first step
// still fits and the second leaves the range.
const PathCase kPathCases[] = {
    {"counting loop", "a = 0\nfor(100):\n    a = a + 1\n    if a = 50:\n        b = a\nprint(str b)\n"},
    {"condition loop", "j = 0\nfor j >= 10:\n    j = j + 2\nprint(str j)\n"},
    {"orderings beyond exact decimals",
     "a = 9007199254740993\nif a > 9007199254740992:\n    print(\"gt\")\nelse:\n"
     "    print(\"not gt\")\n"},
    {"a text equal to a number", "t = \"5\"\nif t = 5:\n    print(\"same\")\nif t != 5:\n    print(\"differ\")\n"},
    {"decimals and flags", "d = 1.5\ne = d + 1\nif e = 2.5:\n    print(str e)\n"},
    {"sum leaving 64 bits", "a = 9223372036854775807\nb = a + 1\nc = a * 2\nprint(str b)\nprint(str c)\n"},
    {"steps of a variable itself",
     "a = 9223372036854775806\na = a + 1\na = a + 1\nb = -5\nb = b - 3\nc = 1.5\n"
     "c = c + 1\nt = \"x\"\nt = t - 1\n"},
    {"differences and products", "a = 7\nb = a - 10\nc = b * a\nd = c / 7\ne = a / 2\nprint(str d)\nprint(str e)\n"},
    {"longer sums and signs", "a = 3\nb = -a + 2 * (a - 1) - a / 3\nif a * 2 = 6:\n    print(str b)\n"},
    {"division by zero", "a = 0\nb = 1 / a\n"},
    {"text in a sum", "t = \"x\"\nb = t + 1\n"},
    {"undefined in a condition", "if nobody = 1:\n    print(\"no\")\n"},
    {"undefined in an ordering", "for nobody >= 3:\n    print(\"no\")\n"},
    {"undefined in a sum", "b = nobody + 1\n"},
    {"parameter shadows a global",
     "n = 5\ntotal = 0\n/def/(add)/v/n#total = total + n\nfor(3):\n    def add /n=2\n"
     "print(str total)\nprint(str n)\n"},
    {"nested calls share a parameter name",
     "/def/(g)/v/n\n    print(str n)\n/def/(f)/v/n\n    def g /n=n + 1\n"
     "    print(str n)\ndef f /n=1\n"},
    {"a parameter is gone after its call",
     "/def/(f)/v/k\n    print(str k)\ndef f /k=3\nif k = 3:\n    print(\"kept\")\n"},
    {"a literal argument the body changes",
     "/def/(f)/v/n/v/s\n    n = n + 1\n    s = \"<\" and s and \">\"\n    print(s and n)\nfor(3):\n    def f "
     "/n=1/s=\"a\"\n"},
    {"recursion binding a literal at every level",
     "d = 0\n/def/(f)/v/n\n    d = d + n\n    if d < 4:\n        def f /n=1\n    n = n * 10\n    print(str n)\n"
     "def f /n=1\nprint(str d)\n"},
    {"a parameter holding a text", "/def/(f)/v/s\n    print(s)\ndef f /s=\"hi\"\ndef f /s=\"again\"\n"},
    {"a function defined anew", "/def/(f)\n    print(\"one\")\ndef f\n/def/(f)\n    print(\"two\")\ndef f\n"},
    {"an unknown argument", "/def/(f)/v/n\n    print(str n)\ndef f /m=1\n"},
    {"a function redefined between calls of a loop",
     "/def/(f)\n    print(\"one\")\nfor(3):\n    def f\n"
     "    /def/(f)\n        print(\"two\")\n"},
    {"two functions called in turn",
     "/def/(f)/v/n\n    print(str n)\n/def/(g)/v/m\n    print(str m)\n"
     "for(2):\n    def f /n=1\n    def g /m=2\n"},
};

TEST(QuickPaths, AgreeWithTheSharedPath) {
  for (const PathCase& c : kPathCases) {
    SCOPED_TRACE(c.name);
    // Each run makes its own session, so the second can't see variables or functions set by the
    // first.
    const Outcome direct = run_with(c.program, false);
    const Outcome shared = run_with(c.program, true);
    EXPECT_EQ(direct.printed, shared.printed);
    EXPECT_EQ(direct.error, shared.error);
    // Both are empty when neither run fails; otherwise the same line has to be named.
    EXPECT_EQ(direct.failure_line, shared.failure_line);
    // Catches differences that are never printed, such as a sum kept as a decimal on one path and
    // as a whole number on the other.
    EXPECT_EQ(direct.variables, shared.variables);
  }
}

// Orderings compare as decimals, as they always have: whole numbers beyond
// 2^53 that one decimal holds compare equal.
TEST(QuickPaths, OrderingsBeyondExactDecimalsCompareAsDecimals) {
  // Checks the result itself on both paths, since the agreement test would also pass if both were
  // wrong in the same way.
  for (const bool shared : {false, true}) {
    // As a decimal 9007199254740993, which is 2^53 + 1, rounds to 9007199254740992, so the two
    // sides are equal and nothing is printed.
    EXPECT_EQ(run_with("a = 9007199254740993\nif a > 9007199254740992:\n    print(\"gt\")\n", shared).printed, "");
    // Both numbers lie below 2^53 and are held exactly, so the ordering is seen.
    EXPECT_EQ(run_with("a = 9007199254740991\nif a > 9007199254740990:\n    print(\"gt\")\n", shared).printed, "gt\n");
  }
}

// A name the program first meets inside a handler gets its entry then, in the
// environment the handlers share; later handlers and reads find it.
TEST(QuickPaths, AVariableFirstSetInAHandler) {
  Session s;
  // The run only declares the two buttons. Their indented bodies wait for a click, so
  // handler_made_total has no value yet when the run ends.
  ASSERT_EQ(error_of(s.run("/being/\n/bot/b/txt/\"x\"/x=0/y=0\n"
                           "    handler_made_total = 1\n"
                           "/bot/c/txt/\"y\"/x=100/y=0\n"
                           "    handler_made_total = handler_made_total + 10\n"
                           "    if handler_made_total = 21:\n"
                           "        print(\"twice\")\n"
                           "    print(str handler_made_total)\n")),
            "");
  // Clicking c before b reads the name before anything has set it. This has to fail with a message
  // that names the variable, and must not spoil the later clicks.
  const HandlerOutcome before = s.click("c");
  ASSERT_TRUE(before.error);
  EXPECT_NE(before.error->find("handler_made_total"), std::string::npos);
  EXPECT_FALSE(s.click("b").error);
  // b has set 1, so the first click on c makes 11. The second makes 21, which meets the condition
  // and prints "twice" before the total.
  const std::vector<std::vector<std::string>> expected = {{"11"}, {"twice", "21"}};
  for (const std::vector<std::string>& lines : expected) {
    const HandlerOutcome c = s.click("c");
    // The streamed part is evaluated only when the check fails, so the error is dereferenced only
    // when there is one.
    ASSERT_FALSE(c.error) << *c.error;
    std::vector<std::string> got;
    for (const OutputEntry& e : *c.output) got.push_back(e.text);
    EXPECT_EQ(got, lines);
  }
  Value v;
  // Reads the variable from outside the handlers, through the session's environment, to show that
  // their changes ended up there.
  ASSERT_TRUE(s.env()->get("handler_made_total", v));
  EXPECT_EQ(v.as_int(), 21);
}

}  // namespace
}  // namespace kiv
