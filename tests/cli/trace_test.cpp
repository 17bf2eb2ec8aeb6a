// kiv-run --trace: the line of every statement before it runs, on standard
// error in a console run and as the key "trace" of the JSON object.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "process.h"

namespace kiv::test {
namespace {

using nlohmann::json;

// Compares both streams whole, so a line traced twice or too late among the error output shows up
// as well.
TEST(CliTrace, ConsoleWritesEachLineBeforeItsStatement) {
  struct Case {
    const char* name;
    const char* program;
    const char* out;
    const char* err;
  };
  const Case cases[] = {
      {"loops, calls and # lines name the lines their statements stand on",
       "/being/\n/def/(f)\n    print(\"in\")\nfor(2):\n    def f\nprint(\"x\") # print(\"y\")\n", "in\nin\nx\ny\n",
       "→ 2\n→ 4\n→ 5\n→ 3\n→ 5\n→ 3\n→ 6\n→ 6\n→ 6\n"},
      {"a runtime error follows the trace of the statement that failed", "/being/\nprint(\"a\")\nprint(c)\n", "a\n",
       "→ 2\n→ 3\n[第 3 行] 找不到这东西：变量 'c' 未定义 (Entity missing)\n"},
      {"a program that does not parse runs nothing", "/being/\nfor 3:\n", "",
       "[第 2 行] 有多余的符号：for 3:（计次循环要写括号，正确写法: for(3):） (Syntax noise detected)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    Finished f = run_kiv_run({"--trace", dir.write("p.ikv", c.program)});
    EXPECT_EQ(f.out, c.out);
    EXPECT_EQ(f.err, c.err);
  }
}

// One list covers the run and then the clicks, without a mark between them.
TEST(CliTrace, JsonAddsTheLinesOfTheRunAndItsClicks) {
  ScratchDir dir;
  const std::string file = dir.write("p.ikv", "/being/\nn = 0\n/bot/b/txt/\"点\"\n    n = n + 1\nprint(str n)\n");
  Finished traced = run_kiv_run({"--json", "--trace", "--click", "b", file});
  EXPECT_EQ(traced.exit_code, 0);
  EXPECT_EQ(traced.err, "");
  json j = json::parse(traced.out, nullptr, false);
  ASSERT_FALSE(j.is_discarded()) << traced.out;
  EXPECT_EQ(j["trace"], json::array({2, 3, 5, 4}));
  EXPECT_EQ(j["env"]["n"], "1");

  Finished plain = run_kiv_run({"--json", file});
  // Without --trace the key is absent, not empty. This parse throws on bad JSON, which also fails
  // the test.
  EXPECT_FALSE(json::parse(plain.out).contains("trace"));
}

}  // namespace
}  // namespace kiv::test
