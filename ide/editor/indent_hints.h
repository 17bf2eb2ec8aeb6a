// Advice on indentation the language accepts but a child rarely means: a
// line under a block indented by a number of blanks that is not a multiple
// of four. It is a hint, not an error: the program still runs. The hint
// names the nearest level that keeps the line in its block.
#pragma once

#include <map>

#include <QString>

namespace kiv::ide {

// The hint text for each such line, by line number (1-based).
std::map<int, QString> indentation_hints(const QString& text);

// The nearest multiple of four to `blanks` (halfway, the shallower) that is
// deeper than the block's own line, indented by `header_blanks`.
int nearest_level(int blanks, int header_blanks);

}  // namespace kiv::ide
