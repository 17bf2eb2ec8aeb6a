// A large program as a learner's project grows: units of 29 lines, each a
// "level" with assignments of whole and decimal numbers, a concatenation, a
// coloured and a plain print, a branch with an else, a counted loop holding a
// branch, a function with an indented body and a call with expressions as
// arguments, a button with a click handler, an item, a list and an element
// print, a conditional loop, a move and a line of three joined statements.
// Every name carries the unit's number, so the program has no duplicate
// declarations and parses cleanly however long it is.
#pragma once

#include <string>

namespace kiv::bench {

inline constexpr int LARGE_PROGRAM_UNIT_LINES = 29;

inline void append_level(std::string& out, int i) {
  const std::string n = std::to_string(i);
  const std::string s = "score" + n;
  out += "^ 第 " + n + " 关 ^\n";
  out += s + " = " + n + " + 1\n";
  out += "speed" + n + " = 2.5 * " + s + "\n";
  out += "title" + n + " = \"第 \" and " + s + " and \" 关\"\n";
  out += "print(\"开始\")c=3" + std::to_string(i % 8) + "\n";
  out += "print(title" + n + ")\n";
  out += "if " + s + " > 3:\n";
  out += "    print(str " + s + ")\n";
  out += "    speed" + n + " = speed" + n + " - 0.5\n";
  out += "else:\n";
  out += "    print(\"慢一点\")\n";
  out += "for(3):\n";
  out += "    " + s + " = " + s + " + 1\n";
  out += "    if " + s + " = 10:\n";
  out += "        print(\"十分\")\n";
  out += "/def/(bonus" + n + ")/v/a/v/b\n";
  out += "    " + s + " = " + s + " + a\n";
  out += "    print(str b)\n";
  out += "def bonus" + n + " /a=" + s + " + 1/b=speed" + n + " * 2\n";
  out += "/bot/btn" + n + "/txt/\"开始\"/c=31/x=" + std::to_string(i % 240) + "/y=-20\n";
  out += "    print(\"点了按钮 " + n + "\")\n";
  out += "    " + s + " = " + s + " + 1\n";
  out += "/p/star" + n + "/txt/\"星星\"/x=10/y=" + std::to_string(i % 180) + "\n";
  out += "items" + n + " = [1, 2.5, \"星\", " + s + "]\n";
  out += "print(int 2 items" + n + ")\n";
  out += "for " + s + " >= 20:\n";
  out += "    " + s + " = " + s + " + 5\n";
  out += "/m/btn" + n + "/x=" + s + "/y=20\n";
  out += "a" + n + " = 1 # b" + n + " = 2 # print(\"一行三句\")\n";
}

// Whole levels after the two head lines, at least `lines` lines in all.
inline std::string large_program(int lines) {
  std::string out = "/being/\nimport kiv-if\n";
  for (int i = 0, have = 2; have < lines; ++i, have += LARGE_PROGRAM_UNIT_LINES) append_level(out, i);
  return out;
}

// The line of level i's opening comment (1-based).
inline int level_comment_line(int i) { return 3 + i * LARGE_PROGRAM_UNIT_LINES; }

}  // namespace kiv::bench
