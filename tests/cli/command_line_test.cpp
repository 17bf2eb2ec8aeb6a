// What kiv-run does before any program runs: files it cannot read and
// command lines it does not understand end with status 2 and one reason.
#include <gtest/gtest.h>

#include <functional>

#include "process.h"

namespace kiv::test {
namespace {

// One command line that has to be refused. The arguments are built by a function because each case
// gets its own scratch folder, whose path is not known until the loop runs.
struct Refusal {
  const char* name;
  // Builds the arguments, writing any files the case needs into the folder.
  std::function<std::vector<std::string>(const ScratchDir&)> args;
  const char* reason_holds;  // a part of the first line on standard error
};

// Apart from the one fault a case is named for, its command line is kept valid, so that the reason
// found can only be about that fault.
const Refusal kRefusals[] = {
    {"missing file", [](const ScratchDir& d) { return std::vector<std::string>{(d.path() / "nope.ikv").string()}; },
     "找不到文件"},
    {"folder without programs", [](const ScratchDir& d) { return std::vector<std::string>{d.path().string()}; },
     "是文件夹，里面没有 .ikv 程序"},
    {"invalid UTF-8",
     [](const ScratchDir& d) { return std::vector<std::string>{d.write("bad.ikv", "/being/\nprint(\"\xff\xfe\")\n")}; },
     "不是有效的 UTF-8"},
    {"truncated UTF-8 sequence",
     [](const ScratchDir& d) { return std::vector<std::string>{d.write("cut.ikv", "/being/\n\xe4")}; },
     "不是有效的 UTF-8"},
    {"invalid UTF-8 in JSON mode",
     [](const ScratchDir& d) {
       // 0xC0 never occurs in UTF-8. It can begin a GBK pair, but 0xFF cannot end one, so reading
       // the file as GBK is no way out either.
       return std::vector<std::string>{"--json", d.write("bad.ikv", "/being/\n\xc0\xff\n")};
     },
     "不是有效的 UTF-8"},
    {"unknown option",
     [](const ScratchDir& d) {
       return std::vector<std::string>{"--fast", d.write("a.ikv", "/being/\n")};
     },
     "unknown option: --fast"},
    {"no file", [](const ScratchDir&) { return std::vector<std::string>{"--json"}; }, "no program file"},
    {"csv without check",
     [](const ScratchDir& d) {
       return std::vector<std::string>{"--csv", "t.csv", d.write("a.ikv", "/being/\n")};
     },
     "--csv needs --check"},
    {"check without a lesson", [](const ScratchDir&) { return std::vector<std::string>{"--check"}; },
     "--check needs a lesson file"},
    {"click without a name",
     [](const ScratchDir& d) {
       // --click comes last here, so no argument is left to serve as its name.
       return std::vector<std::string>{"--json", d.write("a.ikv", "/being/\n"), "--click"};
     },
     "--click needs a button name"},
    {"click outside JSON mode",
     [](const ScratchDir& d) {
       // b is taken as the button name and a.ikv as the program; the command lacks nothing but
       // --json.
       return std::vector<std::string>{"--click", "b", d.write("a.ikv", "/being/\n")};
     },
     "--click needs --json"},
};

TEST(CliCommandLine, RefusesWithStatusTwoAndAReason) {
  for (const Refusal& c : kRefusals) {
    SCOPED_TRACE(c.name);
    // A new folder for each case: the case of a folder without programs needs an empty one, and
    // several cases write files of the same name.
    ScratchDir dir;
    Finished f = run_kiv_run(c.args(dir));
    EXPECT_EQ(f.exit_code, 2);
    // Standard output has to stay empty in the --json cases too: a refusal is told on standard
    // error alone.
    EXPECT_EQ(f.out, "");
    // Only the first line is examined, since option errors print the usage text as well. Without a
    // line break, find gives npos and substr takes the whole text.
    const std::string first_line = f.err.substr(0, f.err.find('\n'));
    EXPECT_EQ(first_line.rfind("kiv-run: ", 0), 0u) << f.err;
    EXPECT_NE(first_line.find(c.reason_holds), std::string::npos) << f.err;
  }
}

TEST(CliCommandLine, OptionErrorsShowUsageButFileErrorsDoNot) {
  ScratchDir dir;
  EXPECT_NE(run_kiv_run({"--bogus", dir.write("a.ikv", "/being/\n")}).err.find("usage: kiv-run"), std::string::npos);
  Finished missing = run_kiv_run({(dir.path() / "none.ikv").string()});
  // The first line break has to be the last character, which rules out a second line and so the
  // usage text.
  EXPECT_EQ(missing.err.find('\n'), missing.err.size() - 1) << "one line: " << missing.err;
}

TEST(CliCommandLine, OptionsMayFollowTheFile) {
  ScratchDir dir;
  Finished f = run_kiv_run({dir.write("a.ikv", "/being/\n"), "--json"});
  EXPECT_EQ(f.exit_code, 0);
  // An opening brace is enough to show that --json took effect although it came after the file.
  EXPECT_EQ(f.out.substr(0, 1), "{");
}

}  // namespace
}  // namespace kiv::test
