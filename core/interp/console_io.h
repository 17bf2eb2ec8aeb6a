// Console input, for both modes of kiv-run and for a run given no input of its
// own: the prompt is written first, then one line is read from standard input.
#pragma once

#include <cstdio>
#include <string>

namespace kiv {

// Writes the prompt (without a line break) to `prompt_to`, flushes standard
// output so everything printed so far is visible, and reads one line from
// standard input without its line end. End of input, or a read cut short by
// Ctrl+C, gives the empty text.
std::string read_input_line(std::FILE* prompt_to, const std::string& prompt);

}  // namespace kiv
