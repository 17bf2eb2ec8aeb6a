#include "core/parser/blocks.h"

#include "core/model/errors.h"

namespace kiv {

namespace {

bool opens_block(Kind k) {
  return k == Kind::IF || k == Kind::FOR_N || k == Kind::FOR_C || k == Kind::BUTTON || k == Kind::ITEM;
}

}  // namespace

bool is_indent_head(const Node& n) {
  return n.kind == Kind::IF || n.kind == Kind::FOR_N || n.kind == Kind::FOR_C || n.kind == Kind::ELSE;
}

std::string indent_fault(const Node& head, int next_line) {
  const std::string ln = std::to_string(next_line);
  return err(ERR_INDENT, head.kind == Kind::ELSE ? "else 下面第 " + ln + " 行需要缩进 4 格"
                                                 : "第 " + ln + " 行需要缩进 4 格（属于上面块的子语句）");
}

std::string else_repeated() { return err(ERR_SYNTAX, "else 重复（这个 if 已经有 else 了），请检查缩进"); }

BlockBuilder::BlockBuilder() : stack_{{root_, -1, nullptr}} {}

void BlockBuilder::start_line(size_t indent) {
  line_indent_ = static_cast<long>(indent);
  while (stack_.size() > 1 && line_indent_ <= stack_.back().indent) stack_.pop_back();
}

void BlockBuilder::append(const NodePtr& n) {
  stack_.back().list->push_back(n);
  if (!opens_block(n->kind)) return;
  stack_.push_back({n->body_mut(), line_indent_, n->kind == Kind::IF ? n.get() : nullptr});
}

// The last `if` of the list the line falls into, however many statements
// stand between them; one whose else part already holds statements takes
// no second one.
BlockFault BlockBuilder::add_first(const NodePtr& n) {
  if (n->kind != Kind::ELSE) {
    append(n);
    return BlockFault::None;
  }
  const NodeList& parent = *stack_.back().list;
  for (auto it = parent.rbegin(); it != parent.rend(); ++it) {
    if ((*it)->kind != Kind::IF) continue;
    if (!(*it)->else_body().empty()) return BlockFault::ElseRepeated;
    stack_.push_back({(*it)->else_body_mut(), line_indent_, nullptr});
    return BlockFault::None;
  }
  return BlockFault::ElseWithoutIf;
}

// An `else` closes every block opened after the `if` it switches; the else
// part stays open as long as the if part would have.
BlockFault BlockBuilder::add_next(const NodePtr& n) {
  if (n->kind != Kind::ELSE) {
    append(n);
    return BlockFault::None;
  }
  for (size_t k = stack_.size(); k-- > 1;) {
    if (!stack_[k].branch) continue;
    stack_.erase(stack_.begin() + static_cast<std::ptrdiff_t>(k) + 1, stack_.end());
    Open& open = stack_.back();
    open.list = open.branch->else_body_mut();
    open.branch = nullptr;
    return BlockFault::None;
  }
  return BlockFault::ElseWithoutIf;
}

}  // namespace kiv
