// The parser on arbitrary bytes: it must return, with a tree or with
// diagnostics sorted by line, and never both or neither. The expression
// warnings of what it read each stand on a line of the text, at least one
// column wide.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/hints/expression_checks.h"
#include "core/parser/parse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view source(reinterpret_cast<const char*>(data), size);
  const kiv::ParseResult r = kiv::parse(source);
  if (r.nodes.has_value() == !r.errors.empty()) std::abort();
  const auto by_line = [](const kiv::Diagnostic& a, const kiv::Diagnostic& b) { return a.line < b.line; };
  if (!std::is_sorted(r.errors.begin(), r.errors.end(), by_line)) std::abort();
  const auto lines = static_cast<int>(std::count(source.begin(), source.end(), '\n')) + 1;
  for (const kiv::ExpressionWarning& w : kiv::expression_warnings(r.nodes ? *r.nodes : r.recognised, source))
    if (w.line < 1 || w.line > lines || w.begin < 0 || w.end <= w.begin) std::abort();
  return 0;
}
