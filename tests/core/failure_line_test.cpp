// The line of the statement whose runtime failure ended a run or a handler:
// the innermost statement, in the program file's numbering, while the
// diagnostic itself keeps line -1.
#include <gtest/gtest.h>

#include <optional>

#include "core/interp/session.h"

namespace kiv {
namespace {

struct LineCase {
  const char* name;
  const char* program;  // without the entry line, which is line 1
  // Empty when no running statement failed: after a successful run, and after parse diagnostics,
  // which carry lines of their own.
  std::optional<int> line;
};

// No program here assigns c, so print(c) is a statement that fails. Lines count from the entry
// line: in the inner/outer case the calls stand on 6 and 7, but print(c) on 3 is the innermost
// statement and so the one recorded.
const LineCase kRunCases[] = {
    {"a top-level statement", "print(\"a\")\nprint(c)\nprint(\"never\")\n", 3},
    {"a statement in a loop body, not the loop head", "for(2):\n    n = 1\n    print(c)\n", 4},
    {"a loop that refuses to start", "for(10001):\n    n = 1\n", 2},
    {"a function body statement on its own line, not the /def/ line nor the call",
     "/def/(f)\n    print(\"a\")\n    print(c)\ndef f\n", 4},
    {"a body statement inside the body's if", "/def/(f)/v/a\n    if a = 1:\n        print(c)\ndef f /a=1\n", 4},
    {"a body statement after the body's if closed", "/def/(f)\n    if 1 = 2:\n        n = 1\n    print(c)\ndef f\n", 5},
    {"a one-line body stands on its /def/ line", "n = 1\n/def/(f)#n = 2#print(c)\ndef f\n", 3},
    {"the failing call's body, through a caller's body",
     "/def/(inner)\n    print(c)\n/def/(outer)\n    n = 1\n    def inner\ndef outer\n", 3},
    {"a failure thrown out of the executor: the call that nests too deep", "/def/(r)\n    def r\ndef r\n", 3},
    {"a division by zero", "a = 2\nb = 1 + a / (a - 2)\n", 3},
    {"a successful run has none", "print(\"a\")\n", std::nullopt},
    {"parse diagnostics have none", "for 3:\n", std::nullopt},
};

TEST(FailureLine, RunRecordsTheInnermostFailingStatement) {
  for (const LineCase& c : kRunCases) {
    SCOPED_TRACE(c.name);
    Session s;
    const RunResult r = s.run("/being/\n" + std::string(c.program));
    EXPECT_EQ(r.failure_line, c.line);
    // Cases without a line stop here, because the checks below expect exactly one error and a
    // successful run has none.
    if (!c.line) continue;
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0].line, -1);
    // located_errors gives the same diagnostic with the failure line in place of -1; message and
    // fault stay as they were.
    const std::vector<Diagnostic> located = located_errors(r);
    ASSERT_EQ(located.size(), 1u);
    EXPECT_EQ(located[0], (Diagnostic{*c.line, r.errors[0].message, std::nullopt, r.errors[0].fault}));
  }
}

TEST(FailureLine, HandlersRecordTheirOwnStatement) {
  Session s;
  const RunResult r = s.run(
      "/being/\n"
      "/def/(boom)\n"
      "    print(c)\n"
      "/bot/b/txt/\"x\"/x=0/y=0\n"
      "    n = 1\n"
      "    print(d)\n"
      "/bot/via/txt/\"y\"/x=100/y=0\n"
      "    def boom\n"
      "/p/t/txt/\"t\"/x=10/y=0\n"
      "/e/t/e/#print(e)\n");
  ASSERT_TRUE(r.errors.empty()) << r.errors[0].message;

  const HandlerOutcome click = s.click("b");
  ASSERT_TRUE(click.error);
  EXPECT_EQ(click.failure_line, 6);
  EXPECT_EQ(s.click("via").failure_line, 3);

  // The handler follows # on its /e/ line, so its statement has that line's number, 10. The failed
  // clicks before it do not keep the session from running it.
  const HandlerOutcome touch = s.touch(find_button(*s.buttons(), "t"));
  ASSERT_TRUE(touch.error);
  EXPECT_EQ(touch.failure_line, 10);
}

}  // namespace
}  // namespace kiv
