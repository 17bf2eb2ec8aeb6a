// Statements into blocks by indentation, for the program's lines and for the
// lines of a function body alike. Internal to the parser.
//
// A line belongs to the innermost open block whose head stands on a line
// indented less than it, so a partial dedent stays inside its block; an
// `else` at the start of a line takes the last `if` of the list it falls
// into. Inside one line of a function body, statements after `#` go on
// where the one before left off: a head opens a block that takes the rest
// of the line (and the lines indented under it), and an `else` switches the
// nearest open `if` still in its if part.
#pragma once

#include <string>
#include <vector>

#include "core/model/node.h"

namespace kiv {

// The heads whose next line must be indented under them.
bool is_indent_head(const Node& n);

// The indentation fault of the line `next_line` standing under `head`
// without being indented deeper (a catalogued message).
std::string indent_fault(const Node& head, int next_line);

enum class BlockFault { None, ElseWithoutIf, ElseRepeated };

// The message of an `else` that repeats one its `if` already has.
std::string else_repeated();

class BlockBuilder {
 public:
  BlockBuilder();

  // A new line, indented by `indent`: closes every block whose head's line
  // is indented as deep or deeper.
  void start_line(size_t indent);
  // The first statement of the line.
  BlockFault add_first(const NodePtr& n);
  // A further statement of the same line.
  BlockFault add_next(const NodePtr& n);

  NodeListPtr statements() const { return root_; }

 private:
  struct Open {
    NodeListPtr list;
    long indent;             // of the head's line; the root's is -1, below every line
    Node* branch = nullptr;  // the `if` whose if part this is, while an `else` may switch it
  };
  void append(const NodePtr& n);

  NodeListPtr root_ = new_node_list();
  std::vector<Open> stack_;
  long line_indent_ = 0;
};

}  // namespace kiv
