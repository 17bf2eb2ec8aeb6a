// kiv-run FILE: printed lines on standard output, input from standard input,
// diagnostics on standard error after the run, exit status 0 or 1.
#include <gtest/gtest.h>

#include "process.h"

namespace kiv::test {
namespace {

// One program with its standard input and everything it should leave behind. Both output streams
// are compared whole, so an unexpected extra line fails the case too.
struct ConsoleCase {
  const char* name;
  const char* program;  // raw bytes of the file
  const char* input;
  const char* out;
  const char* err;
  int exit_code;
};

const ConsoleCase kCases[] = {
    {"empty program", "/being/\n", "", "", "", 0},
    {"colour codes stay out of a pipe", "/being/\nprint(\"红\")c=31\nprint(\"白\")\n", "", "红\n白\n", "", 0},
    {"parse diagnostics carry their line, in line order", "/being/\nprint(\"ok\")\nfor 3:\nXY = 1\n", "", "",
     "[第 3 行] 有多余的符号：for 3:（计次循环要写括号，正确写法: for(3):） (Syntax noise detected)\n"
     "[第 4 行] 有多余的符号：'XY' 是坐标保留字：只能读按钮坐标（如 x(球)），不能当变量名 (Syntax noise detected)\n",
     1},
    {"a runtime error names its statement's line and keeps earlier output",
     "/being/\nprint(\"a\")\nprint(\"b\")\nprint(c)\nprint(\"never\")\n", "", "a\nb\n",
     "[第 4 行] 找不到这东西：变量 'c' 未定义 (Entity missing)\n", 1},
    {"hints follow the diagnostics", "/being/\nPrint(\"a\")\nscore = 1\nprint(str scroe)\n", "", "",
     "[第 2 行] 看不懂这一行：Print(\"a\") (Signal unknown)\n"
     "💡 [第 2 行] KIV 的关键词要小写：Print 要写成 print，改成：print(\"a\")\n",
     1},
    {"a hint on a program that runs", "/being/\nn = 1\nfor n:\n    n = 0\n", "", "",
     "💡 [第 3 行] for n: 是“重复到 n 成立为止”的条件循环，n 已经是数字，所以一次也不会转；想重复 n 次，请写 for(n):\n",
     0},
    {"dividing by 0 names its line", "/being/\na = 0\nb = 1 + 2 / a\n", "", "",
     "[第 3 行] 运行出错：不能除以 0（2 / a 里的除数是 0） (Signal unknown)\n", 1},
    {"a byte-order mark fails the entry line", "\xEF\xBB\xBF/being/\nprint(\"x\")\n", "", "",
     "[第 1 行] 找不到程序入口：第 1 行必须写 /being/ 作为程序入口 (Genesis not found)\n", 1},
    {"CR LF and lone CR line ends", "/being/\r\nprint(\"a\")\rprint(\"b\")\r\n", "", "a\nb\n", "", 0},
    {"input prompt first, then the answer is used", "/being/\nname = input(\"你是谁？\")\nprint(\"你好，\" and name)\n",
     "小明\r\n", "你是谁？你好，小明\n", "", 0},
    {"input at the end of standard input is empty",
     "/being/\na = input(\"?\")\nb = input(\"?\")\nif b = \"\":\n    print(\"空\")\n", "一行\n", "??空\n", "", 0},
    {"music without a callback prints the console lines",
     "/being/\n/m/\"歌.mp3\"/m/\n/m/v=50/m/\n/m/s=1.5/m/\n/m/die/m/\n", "",
     "[音乐] 播放 歌.mp3（CLI 无音频）\n[音乐] 暂停\n", "", 0},
};

TEST(CliConsole, RunsProgramsLikeAConsoleHost) {
  for (const ConsoleCase& c : kCases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    Finished f = run_kiv_run({dir.write("p.ikv", c.program)}, c.input);
    EXPECT_EQ(f.out, c.out);
    EXPECT_EQ(f.err, c.err);
    EXPECT_EQ(f.exit_code, c.exit_code);
  }
}

TEST(CliConsole, ColoursOnlyOnATerminal) {
  ScratchDir dir;
  Finished f = run_kiv_run_on_terminal({dir.write("p.ikv", "/being/\nprint(\"红\")c=31\nprint(\"白\")\n")});
  EXPECT_EQ(f.exit_code, 0);
  // The same program prints plain text in the table above; here c=31 becomes the escape code,
  // reset before the line ends. The terminal turns each line feed into CR LF, hence the \r.
  EXPECT_EQ(f.out, "\x1b[31m红\x1b[0m\r\n白\r\n");
}

TEST(CliConsole, CtrlCAndSigtermEndTheRunWithItsDiagnostic) {
  ScratchDir dir;
  // The wait keeps the program busy after its first line, so the signal has a run to interrupt;
  // the last print would appear only if the run went on.
  const std::string program = dir.write("p.ikv", "/being/\nprint(\"开始\")\nwait(60)\nprint(\"不该出现\")\n");
  for (int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    Finished f = run_kiv_run_on_terminal({program}, "开始", signal);
    // Status 1 means that kiv-run ended the run itself; the signal did not kill the process.
    EXPECT_EQ(f.exit_code, 1);
    // Both signals give the same message, SIGTERM included. It ends in a bare line feed, unlike
    // the terminal output in the test above.
    EXPECT_EQ(f.err, "用户中断 (Ctrl+C)\n");
    EXPECT_EQ(f.out.find("不该出现"), std::string::npos);
  }
}

}  // namespace
}  // namespace kiv::test
