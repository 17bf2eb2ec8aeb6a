#include "stage/initial_buttons.h"

#include <memory>
#include <utility>
#include <variant>
#include <vector>

#include "core/model/declaration_record.h"
#include "core/parser/parse.h"

namespace kiv::stage {

namespace {

// The record the run makes of the declaration; none where the run stops.
void keep_record(const Node& n, ButtonList& out) {
  auto made = record_from_declaration(n);
  if (auto* record = std::get_if<ButtonPtr>(&made)) out.push_back(std::move(*record));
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
    if (n->kind == Kind::BUTTON) keep_record(*n, out);
    // Pushed in reverse, so the body is walked before the else body.
    for (const NodeListPtr* child : {n->else_body_if(), n->body_if()}) {
      if (child && *child && !(*child)->empty()) {
        pending.push_back(child->get());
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
