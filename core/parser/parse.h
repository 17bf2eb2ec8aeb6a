// The parser's entry point: program text to a tree of statements, or to the
// learner-facing diagnostics of every fault found, sorted by line.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/model/errors.h"
#include "core/model/node.h"

namespace kiv {

struct ParseResult {
  std::optional<NodeList> nodes;   // the top-level statements, on success
  std::vector<Diagnostic> errors;  // non-empty exactly when nodes is absent
  // When nodes is absent: the statements of the lines that were read, each
  // with the statements it holds on its own line or as a function's body,
  // not yet placed in blocks. A check that looks at statements one by one
  // (their expressions, say) still finds them on the lines without a fault.
  NodeList recognised = {};
};

// Never fails on malformed text: every fault becomes a diagnostic. The text
// may be any bytes; malformed UTF-8 is read as U+FFFD. Thread-safe.
ParseResult parse(std::string_view source);

// A raw line without its comments: "←" ends the line outside quotes, a
// "^...^" pair is dropped, trailing white space is removed.
std::string strip_inline_comments(std::string_view raw);

}  // namespace kiv
