// Checking a program against a lesson: the reasons a child reads, and a run
// that does not end being cut off by the time limit or a stop.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/lessons/lesson.h"
#include "core/lessons/lesson_check.h"

namespace kiv::lessons {
namespace {

using namespace std::chrono_literals;

// Turns check lines into a minimal lesson, runs a program against it with check_program and reads
// the verdict and the reason of each check. A lesson that does not parse is recorded as a test
// failure and replaced by an empty one, so the caller still gets an object to work with. The later
// tests use a program that waits far longer than a test may take and end it from outside, once by
// a short limit and once by a stop token.
Lesson lesson_checking(const std::string& checks) {
  ParsedLesson p = parse_lesson("# 课\n```kiv starter\n/being/\n```\n## 检查\n" + checks);
  if (!p.problems.empty()) ADD_FAILURE() << p.problems.front().describe();
  return p.lesson.value_or(Lesson{});
}

// One check, the program it judges, and how the reason must begin.
struct Reason {
  const char* check;
  const char* program;
  const char* detail;  // empty: the check passes
};

TEST(LessonCheck, SaysWhyInTheChildsWords) {
  const Reason cases[] = {
      {"- 输出有: 15", "/being/\nprint(\"14\")\n", "还没有打印出 15"},
      {"- 输出有: 15", "/being/\nn = 15\nprint(str n)\n", ""},
      {"- 输出是: a | b", "/being/\nprint(\"a\")\n", "还没有打印出「b」"},
      {"- 输出是: a | b", "/being/\nprint(\"a\")\nprint(\"c\")\n", "第 2 行应该打印「b」，现在打印的是「c」"},
      {"- 输出是: a", "/being/\nprint(\"a\")\nprint(\"c\")\n", "多打印了「c」"},
      {"- 变量 n = 5", "/being/\nm = 5\n", "还没有变量 n"},
      {"- 变量 n = 5", "/being/\nn = 3\n", "变量 n 现在是 3，应该是 5"},
      {"- 舞台上有: ball", "/being/\n/p/ball/txt/\"●\"\n/h/ball/h/\n", "ball 藏起来了，舞台上看不到它"},
      {"- 舞台上有: ball", "/being/\n", "舞台上还没有 ball"},
      {"- 用到: for(", "/being/\n", "程序里还没有用到 for("},
      {"- 没有错误", "/being/\nprint(str q)\n", "程序出错了：[第 2 行]"},
      {"- 输出有: 15", "/being/\nprint(str q)\n", "还没有打印出 15（程序出错了）"},
      {"- 输入: 7\n- 输出有: 7", "/being/\nn = input(\"几？\")\nprint(\"是\" and n)\n", ""},
      {"- 点击: b | b\n- 变量 n = 2", "/being/\nn = 0\n/bot/b/txt/\"b\"\n    n = n + 1\n", ""},
      {"- 输出有: 碰到", "/being/\n/p/a/txt/\"a\"/x=100\n/p/b/txt/\"b\"\n/e/a/e/#print(\"碰到\")\n/m/b/x=100/y=0\n",
       ""},
  };
  for (const Reason& c : cases) {
    SCOPED_TRACE(std::string(c.check) + " / " + c.program);
    const ProgramOutcome o = check_program(lesson_checking(std::string(c.check) + "\n"), c.program);
    // Input and click lines prepare the run and are not counted, so rows that contain them still
    // have one check. Two clicks on b raise n from 0 to 2.
    ASSERT_EQ(o.checks.size(), 1u);
    EXPECT_EQ(o.passed, std::string(c.detail).empty());
    // Asks whether the detail begins with the expected text, so a row can leave out the wording of
    // a diagnostic that follows. An empty expectation matches any detail; for such rows the check
    // of passed above does the work.
    EXPECT_EQ(o.checks[0].detail.rfind(c.detail, 0), 0u) << o.checks[0].detail;
  }
}

// Finite on paper, but 9999 rounds of wait(5) outlast any limit used here, and nearly all the time
// is spent inside a wait.
constexpr const char* kEndless = "/being/\nfor(9999):\n    wait(5)\n";

TEST(LessonCheck, AnEndlessRunFailsAsTooSlowOnceTheLimitPasses) {
  const Lesson lesson = lesson_checking("- 没有错误\n- 用到: wait(5)\n");
  // The short limit keeps the test quick. The check that depends on the run gets TOO_SLOW as its
  // reason, while the one that searches the program's text still passes.
  const ProgramOutcome o = check_program(lesson, kEndless, 200ms);
  EXPECT_FALSE(o.passed);
  EXPECT_EQ(o.checks[0].detail, TOO_SLOW);
  EXPECT_TRUE(o.checks[1].passed) << "the program's text is judged all the same";
}

TEST(LessonCheck, AStopEndsTheCheckAtOnce) {
  const Lesson lesson = lesson_checking("- 没有错误\n");
  std::stop_source stop;
  // Declared after stop and joined by its destructor, so the thread is finished before the stop
  // source it refers to goes away.
  std::jthread stopper([&] {
    // Gives the check time to get going, so that the stop normally arrives in the middle of a run.
    std::this_thread::sleep_for(50ms);
    stop.request_stop();
  });
  const auto start = std::chrono::steady_clock::now();
  const ProgramOutcome o = check_program(lesson, kEndless, kCheckTimeLimit, stop.get_token());
  // A generous bound against the 50 ms before the stop, so that a slow machine does not fail the
  // test.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
  EXPECT_FALSE(o.passed);
}

}  // namespace
}  // namespace kiv::lessons
