// Freeing a tree. A function body written on one line can nest blocks a
// hundred thousand deep, and freeing such a tree node by node from inside
// each parent's destructor would overflow the stack. The outermost node freed
// on a thread keeps a queue instead: every node freed while it runs hands its
// child lists to that queue, and the outermost node frees the queue one list
// at a time. The thread-local is a plain pointer, so it is safe even at
// thread exit.
#include "core/model/node.h"

#include <type_traits>

namespace kiv {

namespace {
thread_local std::vector<NodeListPtr>* t_lists_to_free = nullptr;
}

Node::~Node() {
  std::vector<NodeListPtr> own;
  std::vector<NodeListPtr>& queue = t_lists_to_free ? *t_lists_to_free : own;
  auto hand_over = [&](auto& member) {
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(member)>, NodeListPtr>)
      if (member) queue.push_back(std::move(member));
  };
#define KIV_HAND_OVER_LIST(member, ...) hand_over(member);
  KIV_NODE_FIELDS(KIV_HAND_OVER_LIST)
#undef KIV_HAND_OVER_LIST
  if (t_lists_to_free) return;
  t_lists_to_free = &own;
  while (!own.empty()) {
    NodeListPtr next = std::move(own.back());
    own.pop_back();
    next.reset();  // frees the list when this was its last owner
  }
  t_lists_to_free = nullptr;
}

}  // namespace kiv
