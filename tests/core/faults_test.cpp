// What each diagnostic is about, set where its message is built: the hints
// and the editor's red lines read it, never the message's words.
#include <gtest/gtest.h>

#include <string>

#include "core/interp/run.h"
#include "core/interp/session.h"
#include "core/libs/registry.h"
#include "core/model/errors.h"
#include "tests/core/written_diagnostics.h"

namespace kiv {
namespace {

using K = FaultKind;

// A plug-in library that claims the lines starting with "probe" and
// refuses those that are not "probe ok".
void register_probe() {
  register_lib(
      "faultprobe",
      [](const std::string& content, int, bool) {
        LibAnswer a;
        if (content == "probe ok")
          a.record = LibRecord{};
        else if (content.starts_with("probe"))
          a.message = "写法: probe ok";
        return a;
      },
      [](const NodePtr&, const EnvPtr&, const ButtonListPtr&, const MoveListPtr&,
         const OutputListPtr&) -> std::optional<std::string> { return std::nullopt; });
}

TEST(Faults, EachDiagnosticNamesWhatItIsAbout) {
  register_probe();
  const struct {
    std::string program;  // after the entry line
    int line;
    FaultKind kind;
    std::string subject;
  } cases[] = {
      // Found when the program is read.
      {"zz zz", 2, K::UnknownStatement, "zz zz"},
      {"打印 a", 2, K::UnknownStatement, "打印 a"},
      {"/def/(f)#zz zz", 2, K::Unrecognised, "zz zz"},
      {"/def/(f):\n    print(\"a\")\n    中文", 2, K::Unrecognised, "中文"},
      {"/bot/a/txt/\"x\"/w=5", 2, K::Unrecognised, "w="},
      {"/bot/a/txt/\"x\"/x=1/big", 2, K::Unrecognised, "big"},
      {"/bot/a/txt/a/b", 2, K::Unrecognised, "a/b"},
      {"/bot/b/txt/\"b\"\n/e/b/e/#zz zz", 3, K::Unrecognised, "zz zz"},
      {"import faultprobe\nprobe 1", 3, K::Unrecognised, "probe 1"},
      {"import faultprobe\n/def/(f)#probe 1", 3, K::Unrecognised, "probe 1"},
      {"x = bm/1/10", 2, K::Other, ""},
      // Found when the line runs, at the line of the statement that failed.
      {"print(zz)", 2, K::UndefinedVariable, "zz"},
      {"a = zz + 1", 2, K::UndefinedVariable, "zz"},
      {"a = \"x\" and zz", 2, K::UndefinedVariable, "zz"},
      {"/def/(f)\n    print(\"a\")\n    print(zz)\ndef f", 4, K::UndefinedVariable, "zz"},
      {"/def/(f)/v/a#print(str a)\ndef f /a=zz", 3, K::UndefinedVariable, "zz"},
      {"def g", 2, K::UndefinedFunction, "g"},
      {"/def/(f)#def g\ndef f", 2, K::UndefinedFunction, "g"},
      {"a = 1\nif a > 0:\n    print(\"x\")", 3, K::CannotEvaluate, "a > 0"},
      {"for(3):\n    if 1 < 2:\n        print(\"x\")", 3, K::CannotEvaluate, "1 < 2"},
      // A name in a list is told as the list's own fault.
      {"a = [1, zz]", 2, K::Other, ""},
      {"a = [1]\nprint(int 5 a)", 3, K::Other, ""},
      {"a = 1 / 0", 2, K::Other, ""},
      // A move target that is no variable moves nothing; what fails next
      // is not about it.
      {"/bot/b/txt/\"b\"\na = [1]\n/m/b/x=zz/y=0\nprint(int 5 a)", 5, K::Other, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program);
    const std::vector<Diagnostic> located = located_errors(run_kiv("/being/\n" + c.program + "\n"));
    ASSERT_EQ(located.size(), 1u);
    EXPECT_EQ(located[0].line, c.line) << located[0].message;
    EXPECT_EQ(located[0].fault, (Fault{c.kind, c.subject})) << located[0].message;
  }
}

TEST(Faults, HandlersNameWhatTheirFailureIsAbout) {
  Session s;
  const RunResult r = s.run("/being/\n/bot/b/txt/\"b\"/x=0/y=0\n    print(zz)\n/bot/c/txt/\"c\"/x=9/y=0\n    def g\n");
  ASSERT_TRUE(r.errors.empty()) << r.errors[0].message;
  const HandlerOutcome b = s.click("b");
  EXPECT_EQ(b.failure_line, 3);
  EXPECT_EQ(b.fault, (Fault{K::UndefinedVariable, "zz"}));
  const HandlerOutcome c = s.click("c");
  EXPECT_EQ(c.fault, (Fault{K::UndefinedFunction, "g"}));
}

}  // namespace
}  // namespace kiv
