// The per-call state of one parse and the small vocabulary the statement
// rows share. Internal to the parser.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/model/errors.h"
#include "core/model/node.h"

namespace kiv {

struct LibEntry;
// The libraries a program imported so far, in import order.
using ImportedLibs = std::vector<std::pair<std::string, std::shared_ptr<const LibEntry>>>;

struct LogicalLine {
  std::string text;  // raw text (a joined popup block holds line feeds)
  int line = 0;      // 1-based source line
};

struct FlatEntry {
  size_t indent = 0;
  NodePtr node;  // null: absent (the line was rejected or not recognised)
  int line = 0;
};

struct ParseState {
  std::vector<LogicalLine> lines;
  std::vector<Diagnostic> pre_errors;
  std::vector<FlatEntry> flat;
  std::vector<Diagnostic> errors;
  std::set<int> reported;
  std::set<size_t> skip_lines;
  bool sm_imported = false;
  bool botlight_imported = false;
  bool pop_imported = false;
  bool bm_imported = false;
  bool kivif_imported = false;
  bool kivkey_imported = false;
  ImportedLibs imported_libs;
  // Name of every button or item declared in flat -> line of its first declaration.
  std::map<std::string, int> btn_lines;
};

// The line being classified.
struct LineCtx {
  std::string_view content;  // comment-free, trimmed
  int line = 0;
  size_t indent = 0;
  size_t index = 0;  // index into ParseState::lines
};

// What a row of the classification table did with a line.
enum class Row { NoMatch, Done };

// Appends (indent, node, line) to flat.
Row accept(ParseState& st, const LineCtx& c, NodePtr node);
// Records a diagnostic for the line, marks it reported, appends an absent entry.
Row reject(ParseState& st, const LineCtx& c, std::string message);
// Records a diagnostic without a flat entry.
Row reject_no_entry(ParseState& st, const LineCtx& c, std::string message);

}  // namespace kiv
