// Every lesson of the course in the box: its starter parses, its answer
// passes every check, and the starter as given fails at least one (a child
// who changes nothing is not told they are done).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/lessons/lesson.h"
#include "core/lessons/lesson_check.h"
#include "core/parser/parse.h"

namespace kiv::lessons {
namespace {

namespace fs = std::filesystem;

// Runs one test for each .md file in the KIV_LESSONS folder, checking both the answer and the
// starter it carries. lesson_names() supplies the test parameters, sorted because a directory is
// listed in no fixed order. read_lesson() turns a name back into a Lesson, and failures() spells
// out the checks that an answer did not pass.
std::vector<std::string> lesson_names() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(KIV_LESSONS))
    if (e.path().extension() == ".md") names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

Lesson read_lesson(const std::string& name) {
  // Binary mode hands the parser the file's bytes as they are, with no line ending translation.
  std::ifstream in(fs::path(KIV_LESSONS) / (name + ".md"), std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ParsedLesson p = parse_lesson(text);
  // Records a failure without ending the test; the caller still gets a Lesson, an empty one if
  // nothing was parsed.
  if (!p.problems.empty()) ADD_FAILURE() << p.problems.front().describe();
  return p.lesson.value_or(Lesson{});
}

std::string failures(const ProgramOutcome& o) {
  std::string s;
  for (const CheckOutcome& c : o.checks)
    if (!c.passed) s += c.check + ": " + c.detail + "\n";
  return s;
}

class ShippedLesson : public testing::TestWithParam<std::string> {};

TEST_P(ShippedLesson, StarterParsesAnswerPassesStarterDoesNot) {
  const Lesson lesson = read_lesson(GetParam());
  ASSERT_TRUE(lesson.answer) << "every shipped lesson has an answer";
  const ParseResult starter = parse(lesson.starter);
  EXPECT_TRUE(starter.errors.empty()) << starter.errors.front().message;
  const ProgramOutcome answer = check_program(lesson, *lesson.answer);
  EXPECT_TRUE(answer.passed) << failures(answer);
  EXPECT_FALSE(check_program(lesson, lesson.starter).passed);
}

// The suite above is built from whatever files are found, so missing lessons would only make it
// shorter; this count catches that.
TEST(ShippedCourse, HasTwentyLessonsAtLeast) { EXPECT_GE(lesson_names().size(), 20u); }

INSTANTIATE_TEST_SUITE_P(Course, ShippedLesson, testing::ValuesIn(lesson_names()),
                         [](const testing::TestParamInfo<std::string>& i) {
                           // GoogleTest allows only letters, digits and underscores here, so a
                           // name like "a-b" becomes "a_b".
                           std::string n = i.param;
                           std::replace(n.begin(), n.end(), '-', '_');
                           return n;
                         });

}  // namespace
}  // namespace kiv::lessons
