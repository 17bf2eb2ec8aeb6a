// Inputs that crashed the core or exhausted its stack, kept so they stay
// fixed, and the shapes of input that fuzzing cannot reach for their size:
// blocks nested thousands deep, lists nested thousands deep, lines of a
// megabyte. Runs happen on a worker thread with the platform's default stack,
// as the IDE runs programs; parses also on a small stack, where any pass that
// recursed once per level of nesting would overflow.
#include <gtest/gtest.h>
#include <pthread.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "core/interp/run.h"
#include "core/model/errors.h"
#include "core/parser/parse.h"
#include "interp_run_helpers.h"

namespace kiv {
namespace {

using testing::error_of;
using testing::printed;

// `depth` heads, each indented one more than the last, around one print.
std::string nested_blocks(int depth, const std::function<std::string(int)>& head) {
  std::string src = "/being/\na = 1\n";
  for (int i = 0; i < depth; ++i) src += std::string(i, ' ') + head(i) + "\n";
  return src + std::string(depth, ' ') + "print(\"deep\")\n";
}

std::string if_head(int) { return "if a = 1:"; }
std::string loop_head(int) { return "for(1):"; }
std::string button_head(int i) { return "/bot/b" + std::to_string(i) + "/txt/\"x\""; }

// A function whose one-line body opens `depth` blocks, one inside the other.
std::string one_line_function(int depth, bool call) {
  std::string src = "/being/\na = 1\n/def/(f):";
  for (int i = 0; i < depth; ++i) src += "#if a = 1:";
  return src + "#print(\"deep\")\n" + (call ? "def f\n" : "");
}

std::string joined(int count, const std::string& piece, const std::string& sep) {
  std::string out = piece;
  for (int i = 1; i < count; ++i) out += sep + piece;
  return out;
}

void run_on_thread(size_t stack_bytes, const std::function<void()>& work) {
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, stack_bytes);
  pthread_t thread;
  auto* job = new std::function<void()>(work);
  const int rc = pthread_create(
      &thread, &attr,
      [](void* p) -> void* {
        std::unique_ptr<std::function<void()>> f(static_cast<std::function<void()>*>(p));
        (*f)();
        return nullptr;
      },
      job);
  pthread_attr_destroy(&attr);
  ASSERT_EQ(rc, 0);
  pthread_join(thread, nullptr);
}

const std::string kRuntimeFailure = err(ERR_SIGNAL, "运行时错误: ");

struct RunCase {
  const char* name;
  std::function<std::string()> program;
  std::string error_prefix;  // "" when the run succeeds
  std::string output;        // the printed lines, when the run succeeds
};

TEST(FuzzRegressions, DeepAndLongProgramsRunOnAWorker) {
  const RunCase cases[] = {
      {"nested ifs", [] { return nested_blocks(1500, if_head); }, "", "deep\n"},
      {"nested loops", [] { return nested_blocks(1500, loop_head); }, "", "deep\n"},
      {"click handlers inside click handlers", [] { return nested_blocks(1500, button_head); }, "", ""},
      {"function nesting 30000 blocks, defined", [] { return one_line_function(30000, false); }, "", ""},
      // Deeper than any build's stack holds, however lean its frames.
      {"function nesting 100000 blocks, called", [] { return one_line_function(100000, true); }, kRuntimeFailure, ""},
      {"condition of 1000 parts",
       [] { return "/being/\nimport kiv-if\na = 1\nif " + joined(1000, "a = 1", " and ") + ":\n    print(\"y\")\n"; },
       kRuntimeFailure, ""},
      {"concatenation of 20000 parts",
       [] { return "/being/\na = \"x\"\nprint(" + joined(20000, "a", " and ") + ")\n"; }, "",
       std::string(20000, 'x') + "\n"},
      {"10000 statements on one line", [] { return "/being/\n" + joined(10000, "a = \"k\"", " # ") + "\nprint(a)\n"; },
       "", "k\n"},
      {"a line of a megabyte", [] { return "/being/\nprint(\"" + std::string(1 << 20, 'x') + "\")\n"; }, "",
       std::string(1 << 20, 'x') + "\n"},
  };
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string program = c.program();
    RunResult r;
    std::thread([&] { r = run_kiv(program); }).join();
    const std::string error = error_of(r);
    if (c.error_prefix.empty()) {
      EXPECT_EQ(error, "");
      EXPECT_EQ(printed(r), c.output);
    } else {
      EXPECT_EQ(error.substr(0, c.error_prefix.size()), c.error_prefix) << error;
    }
  }
}

// A nested list prints down to a fixed depth and then as [...]; freeing it
// afterwards is the part that once overflowed.
TEST(FuzzRegressions, DeeplyNestedListPrintsAndIsFreed) {
  RunResult r;
  std::thread([&] { r = run_kiv("/being/\nb = [1]\nfor(10000):\n    b = [b]\nprint(b)\n"); }).join();
  ASSERT_EQ(error_of(r), "");
  const std::string text = printed(r);
  EXPECT_EQ(text.substr(0, 4), "[[[[");
  EXPECT_NE(text.find("[...]"), std::string::npos);
  std::thread([&] { r = RunResult{}; }).join();
}

struct ParseCase {
  const char* name;
  std::function<std::string()> program;
  size_t top_level;          // statements at the top level, when it parses
  std::string error_prefix;  // the first diagnostic's start, when it does not
};

TEST(FuzzRegressions, DeepNestingParsesOnASmallStack) {
  const ParseCase cases[] = {
      {"nested ifs", [] { return nested_blocks(2000, if_head); }, 2, ""},
      {"declarations inside declarations", [] { return nested_blocks(2000, button_head); }, 2, ""},
      {"touch line bound through nested blocks",
       [] {
         return nested_blocks(2000, if_head) + std::string(2000, ' ') + "/p/zz/txt/\"z\"\n/e/zz/e/#print(\"t\")\n";
       },
       3, ""},
      {"hide before its declaration, deep in else branches",
       [] {
         std::string src = "/being/\na = 1\n";
         for (int i = 0; i < 2000; ++i) src += std::string(i, ' ') + "if a = 2:\n" + std::string(i, ' ') + "else:\n";
         return src + std::string(2000, ' ') + "/h/b/h/\n/bot/b/txt/\"x\"\n";
       },
       0, err(ERR_ENTITY, "不能提前隐藏 'b'")},
      {"one-line function body", [] { return one_line_function(30000, false); }, 2, ""},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string program = c.program();
    run_on_thread(512 << 10, [&] {
      ParseResult r = parse(program);
      if (c.error_prefix.empty()) {
        ASSERT_TRUE(r.nodes) << r.errors.front().message;
        EXPECT_EQ(r.nodes->size(), c.top_level);
      } else {
        ASSERT_FALSE(r.errors.empty());
        EXPECT_EQ(r.errors.front().message.substr(0, c.error_prefix.size()), c.error_prefix);
      }
      r = ParseResult{};  // the tree is freed on the small stack too
    });
  }
}

}  // namespace
}  // namespace kiv
