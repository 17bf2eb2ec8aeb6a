// The layout of program text: lines, with each {pop} block joined into one.
// Internal to the parser.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/model/errors.h"

namespace kiv {

struct LogicalLine {
  std::string text;  // raw text (a joined popup block holds line feeds)
  int line = 0;      // 1-based source line
};

struct SourceLines {
  std::vector<LogicalLine> lines;
  std::vector<Diagnostic> errors;  // popup blocks that never close
};

// Splits at line feeds and joins the lines of each {pop} ... {pop} block into
// one logical line, numbered after its opening marker.
SourceLines split_logical_lines(std::string_view src);

}  // namespace kiv
