// kiv-run for a teacher: a whole folder checked against a lesson, several
// programs run in turn, and programs saved in GBK.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "process.h"

namespace kiv::test {
namespace {

using nlohmann::json;

// The title and the three checks come back in the expected text below: the title as the JSON
// lesson, the checks as table columns in this order. A change here has to be followed there.
const char* kLesson = "# 第 5 课：加法\n```kiv starter\n/being/\n```\n## 检查\n- 输出有: 15\n- 没有错误\n- 用到：+\n";

// A class's folder: one program that passes, one that prints the wrong
// sum, one that fails to run and one that never ends; and a note that is
// not a program.
void write_class(const ScratchDir& d) {
  // 8 + 7 gives the 15 the lesson asks for, while b_wrong prints 14. All four programs contain a
  // +, so the third check can pass even for one that fails to run or never ends.
  d.write("class/a_pass.ikv", "/being/\nt = 8 + 7\nprint(str t)\n");
  d.write("class/b_wrong.ikv", "/being/\nt = 8 + 6\nprint(str t)\n");
  // q is never assigned, so the run fails on this line and nothing is printed.
  d.write("class/c_error.ikv", "/being/\nt = 8 + q\n");
  d.write("class/d_endless.ikv", "/being/\nt = 1 + 1\nfor(9999):\n    wait(5)\n");
  d.write("class/notes.txt", "not a program");
}

TEST(CliClassCheck, OneLinePerProgramInNameOrderThenTheTotal) {
  ScratchDir d;
  write_class(d);
  const std::string csv = (d.path() / "table.csv").string();
  // The lesson and the table lie beside the class folder, not in it, so the folder holds just the
  // four programs and the note, and the total of 4 shows that the note was passed over.
  Finished f = run_kiv_run({"--check", d.write("lesson.md", kLesson), (d.path() / "class").string(), "--csv", csv});
  EXPECT_EQ(f.exit_code, 1) << f.err;
  EXPECT_EQ(f.out,
            "✅ a_pass.ikv\n"
            "❌ b_wrong.ikv: 还没有打印出 15（输出有: 15）\n"
            "❌ c_error.ikv: 还没有打印出 15（程序出错了）（输出有: 15）\n"
            "❌ d_endless.ikv: 运行太久了（输出有: 15）\n"
            "共 4 个程序：1 个通过，3 个没通过\n");
  const std::string table = read_file(csv);
  // rfind with position 0 matches only at the start, so the table has to open with the UTF-8
  // byte-order mark, by which spreadsheet programs recognise the encoding, and then the header
  // row.
  EXPECT_EQ(table.rfind("\xEF\xBB\xBF文件,通过,输出有: 15,没有错误,用到：+\r\n", 0), 0u) << table;
  EXPECT_NE(table.find("a_pass.ikv,是,✅,✅,✅\r\n"), std::string::npos) << table;
  // The time limit fails the two checks that depend on the run; the check for + still passes.
  EXPECT_NE(table.find("d_endless.ikv,否,❌ 运行太久了,❌ 运行太久了,✅\r\n"), std::string::npos) << table;
}

TEST(CliClassCheck, JsonGivesEveryCheckOfEveryProgram) {
  ScratchDir d;
  Finished f = run_kiv_run(
      {"--json", "--check", d.write("lesson.md", kLesson), d.write("ok.ikv", "/being/\nt = 8 + 7\nprint(str t)\n")});
  EXPECT_EQ(f.exit_code, 0) << f.err;
  const json j = json::parse(f.out);
  EXPECT_EQ(j["lesson"], "第 5 课：加法");
  ASSERT_EQ(j["results"].size(), 1u);
  EXPECT_EQ(j["results"][0]["passed"], true);
  EXPECT_EQ(j["results"][0]["file"], (d.path() / "ok.ikv").string());
  // Comparing whole objects also fixes the set of keys: a passed check keeps its detail, as an
  // empty string.
  EXPECT_EQ(j["results"][0]["checks"][2], (json{{"check", "用到：+"}, {"passed", true}, {"detail", ""}}));
}

TEST(CliClassCheck, AMalformedLessonSaysWhereAndEndsWithStatusTwo) {
  ScratchDir d;
  Finished f =
      run_kiv_run({"--check", d.write("lesson.md", "# 课\n```kiv starter\n/being/\n```\n## 检查\n- 输出包含 3\n"),
                   d.write("a.ikv", "/being/\n")});
  EXPECT_EQ(f.exit_code, 2);
  EXPECT_EQ(f.out, "");
  // The line is counted from the top of the lesson file: title 1, starter block 2 to 4, heading 5,
  // the bad check 6.
  EXPECT_NE(f.err.find("lesson.md: 第 6 行：看不懂这条检查「输出包含 3」"), std::string::npos) << f.err;
}

TEST(CliSeveralPrograms, EachRunsInTurnAfterAHeaderLine) {
  ScratchDir d;
  const std::string a = d.write("a.ikv", "/being/\nprint(\"一\")\n");
  const std::string folder = (d.path() / "more").string();
  d.write("more/c.ikv", "/being/\nprint(\"三\")\n");
  // b fails at run time, yet c still runs after it; the one failure is enough for exit status 1.
  // b's header stands alone on standard output because its error goes to standard error.
  d.write("more/b.ikv", "/being/\nprint(str nothing)\n");
  Finished f = run_kiv_run({a, folder});
  EXPECT_EQ(f.exit_code, 1);
  EXPECT_EQ(f.out, "== " + a + " ==\n一\n== " + folder + "/b.ikv ==\n== " + folder + "/c.ikv ==\n三\n");
  EXPECT_NE(f.err.find("变量 'nothing' 未定义"), std::string::npos) << f.err;

  Finished j = run_kiv_run({"--json", a, folder + "/c.ikv"});
  // JSON mode writes one object per line, so the text is cut at the first line break and each half
  // parsed by itself.
  const std::string second = j.out.substr(j.out.find('\n') + 1);
  EXPECT_EQ(json::parse(j.out.substr(0, j.out.find('\n')))["file"], a);
  EXPECT_EQ(json::parse(second)["output"], json::parse(R"([["三", null]])"));
}

TEST(CliSeveralPrograms, AGbkProgramRunsWithANotice) {
  ScratchDir d;
  // "你好" in GBK.
  Finished f = run_kiv_run({d.write("gbk.ikv", "/being/\nprint(\"\xC4\xE3\xBA\xC3\")\n")});
  EXPECT_EQ(f.exit_code, 0);
  // The text comes out as UTF-8 whatever the file's encoding was, and the notice stays on standard
  // error, apart from the program's output.
  EXPECT_EQ(f.out, "你好\n");
  EXPECT_NE(f.err.find("已按 GBK 读入"), std::string::npos) << f.err;
}

}  // namespace
}  // namespace kiv::test
