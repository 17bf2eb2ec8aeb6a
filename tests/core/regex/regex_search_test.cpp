// A pattern searched often is switched to machine code part way through a
// run, while other threads may be searching with it: every search, before,
// during and after the switch, finds the same match.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "core/parser/regex.h"

namespace kiv {
namespace {

// Well past the point where a pattern is compiled to machine code.
constexpr int kSearches = 500;

struct SearchCase {
  const char* pattern;
  uint32_t flags;
  const char* subject;
  size_t start;
  bool found;
  const char* group1;
};

const SearchCase kCases[] = {
    {R"(<(\w+)>)", Regex::None, "文字 <b>粗</b>", 0, true, "b"},
    {R"(<(\w+)>)", Regex::None, "文字 <b>粗</b> <i>斜</i>", 10, true, "i"},
    {R"((\d+)\s*颗)", Regex::None, "还剩 ３ 颗星", 0, true, "３"},
    {R"(\bstars\s+(\d+))", Regex::Caseless, "画 STARS 12", 0, true, "12"},
    {R"(<(\w+)>)", Regex::None, "没有标签", 0, false, ""},
};

void expect_case(const Regex& re, const SearchCase& c) {
  Match m;
  ASSERT_EQ(re.search(c.subject, &m, c.start), c.found) << c.pattern << " in " << c.subject;
  if (c.found) {
    EXPECT_EQ(m.str(1), c.group1) << c.pattern << " in " << c.subject;
  }
}

TEST(RegexSearch, SameMatchesBeforeAndAfterBecomingMachineCode) {
  for (const SearchCase& c : kCases) {
    const Regex re(c.pattern, c.flags);
    for (int i = 0; i < kSearches; ++i) expect_case(re, c);
  }
}

TEST(RegexSearch, ThreadsSearchingOnePatternThroughTheSwitchAllFindTheMatch) {
  const SearchCase& c = kCases[1];
  const Regex re(c.pattern, c.flags);
  std::vector<std::jthread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < kSearches; ++i) expect_case(re, c);
    });
}

}  // namespace
}  // namespace kiv
