// Whole-program checks and the block tree (stub).
#include "core/parser/rows.h"

namespace kiv {

void check_names(ParseState&) {}
void check_head_indentation(ParseState&) {}
NodeListPtr build_tree(ParseState& st) {
  auto root = new_node_list();
  for (auto& e : st.flat)
    if (e.node) root->push_back(e.node);
  return root;
}

}  // namespace kiv
