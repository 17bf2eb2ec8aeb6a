// The lesson parser on arbitrary bytes, as a teacher's folder may hold any
// file ending in .md: it must return either a lesson or the problems that
// keep it from being one, each on a line the file has, and a lesson's
// starter must go through the program parser.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/lessons/lesson.h"
#include "core/parser/parse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view markdown(reinterpret_cast<const char*>(data), size);
  const kiv::lessons::ParsedLesson parsed = kiv::lessons::parse_lesson(markdown);
  if (parsed.lesson.has_value() == !parsed.problems.empty()) std::abort();
  const auto lines = static_cast<int>(std::count(markdown.begin(), markdown.end(), '\n')) + 1;
  for (const kiv::lessons::LessonProblem& p : parsed.problems) {
    if (p.line < 0 || p.line > lines || p.describe().empty()) std::abort();
  }
  if (parsed.lesson) {
    for (const kiv::lessons::Check& c : parsed.lesson->checks) {
      if (c.line < 1 || c.line > lines) std::abort();
    }
    (void)kiv::parse(parsed.lesson->starter);
    if (parsed.lesson->answer) (void)kiv::parse(*parsed.lesson->answer);
  }
  return 0;
}
