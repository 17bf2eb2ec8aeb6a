#include "stage/initial_buttons.h"

#include <memory>
#include <vector>

#include "core/model/colors.h"
#include "core/parser/parse.h"

namespace kiv::stage {

namespace {

ButtonPtr record_of(const Node& n) {
  auto b = std::make_shared<ButtonRecord>();
  b->name = n.name.value_or("");
  b->text = n.text.value_or(b->name);
  b->x = Value(n.bx.value_or(0));
  b->y = Value(n.by.value_or(0));
  b->color = n.color.value_or(COLOR_DEFAULT);
  b->hidden = false;
  b->clickable = true;
  b->body = n.body ? n.body : new_node_list();
  b->text_kind = n.text_kind.value_or("lit");
  b->image = n.image;
  return b;
}

// Depth first in source order: the node, then its body, then its else body.
// An explicit stack, so no nesting depth can exhaust the thread's stack.
void collect(const NodeList& top, ButtonList& out) {
  std::vector<const NodeList*> pending{&top};
  std::vector<size_t> next{0};
  while (!pending.empty()) {
    const NodeList& list = *pending.back();
    size_t& i = next.back();
    if (i == list.size()) {
      pending.pop_back();
      next.pop_back();
      continue;
    }
    const NodePtr n = list[i++];
    if (!n) continue;
    if (n->kind == Kind::BUTTON) out.push_back(record_of(*n));
    // Pushed in reverse, so the body is walked before the else body.
    for (const NodeListPtr& child : {n->else_body, n->body}) {
      if (child && !child->empty()) {
        pending.push_back(child.get());
        next.push_back(0);
      }
    }
  }
}

}  // namespace

ButtonListPtr get_initial_buttons(std::string_view source) {
  auto out = std::make_shared<ButtonList>();
  try {
    ParseResult r = parse(source);
    if (r.nodes) collect(*r.nodes, *out);
  } catch (...) {
    out->clear();
  }
  return out;
}

}  // namespace kiv::stage
