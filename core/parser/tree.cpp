// The block tree: the flat, indented list of statements becomes nested child
// lists, touch handlers are bound to their objects, and hide/show statements
// that run before their object exists are reported.
//
// Lines form blocks as blocks.h says; an `else` that finds no `if` is
// reported and its lines join the list around it. Touch binding
// happens once, here: a touch line may stand above its declaration, and the
// binding holds whether or not either line ever runs.
#include <set>
#include <string>
#include <vector>

#include "core/model/messages.h"
#include "core/parser/blocks.h"
#include "core/parser/phases.h"

namespace kiv {

namespace {

bool is_declaration(const Node& n) { return n.kind == Kind::BUTTON || n.kind == Kind::ITEM; }

NodeListPtr build_blocks(const std::vector<FlatEntry>& flat, std::vector<Diagnostic>& errors) {
  BlockBuilder blocks;
  for (const FlatEntry& e : flat) {
    blocks.start_line(e.indent);
    switch (blocks.add_first(e.node)) {
      case BlockFault::None: break;
      case BlockFault::ElseWithoutIf: errors.push_back({e.line, err(ERR_SYNTAX, msg::ELSE_WITHOUT_IF)}); break;
      case BlockFault::ElseRepeated: errors.push_back({e.line, else_repeated()}); break;
    }
  }
  return blocks.statements();
}

enum class Walk { Enter, Skip, Stop };

// Depth first in source order: each node, then, when `visit` says Enter, its
// body and then its else_body, before its next sibling. Trees can be
// thousands of levels deep, so the walk keeps its own stack of (list, next
// index) rather than recursing.
template <class Visit>
void walk(const NodeList& tree, Visit visit) {
  std::vector<std::pair<const NodeList*, size_t>> stack{{&tree, 0}};
  while (!stack.empty()) {
    auto& [list, next] = stack.back();
    if (next == list->size()) {
      stack.pop_back();
      continue;
    }
    Node& n = *(*list)[next++];
    const Walk step = visit(n);
    if (step == Walk::Stop) return;
    if (step == Walk::Enter) {
      stack.push_back({&n.else_body(), 0});
      stack.push_back({&n.body(), 0});
    }
  }
}

Node* find(const NodeList& nodes, const std::string& target) {
  Node* hit = nullptr;
  walk(nodes, [&](Node& n) {
    if (!is_declaration(n) || n.name() != target) return Walk::Enter;
    hit = &n;
    return Walk::Stop;
  });
  return hit;
}

// A later touch line for the same target replaces the earlier binding.
void bind_touches(const std::vector<FlatEntry>& flat, const NodeList& tree, std::vector<Diagnostic>& errors) {
  for (const FlatEntry& e : flat) {
    if (e.node->kind != Kind::TOUCH) continue;
    const std::string tgt = e.node->target().value_or("");
    if (Node* decl = find(tree, tgt)) {
      decl->set_touch(std::make_shared<NodeList>(e.node->body()));
    } else {
      errors.push_back({e.line, err(ERR_ENTITY, msg::touch_undeclared(tgt))});
    }
  }
}

// Click handlers run after the whole program, so nothing inside them is
// early and their bodies are not entered; neither are function bodies,
// joined lines and touch lines.
void check_hide_order(const NodeList& tree, const DeclaredNames& declared_at, std::vector<Diagnostic>& errors) {
  std::set<std::string> declared;
  walk(tree, [&](Node& n) {
    switch (n.kind) {
      case Kind::BUTTON:
      case Kind::ITEM: declared.insert(n.name().value_or("")); return Walk::Skip;
      case Kind::HIDE:
      case Kind::SHOW: {
        const std::string tgt = n.target().value_or("");
        const auto decl = declared_at.find(tgt);
        if (decl == declared_at.end() || declared.count(tgt)) return Walk::Skip;
        const bool hide = n.kind == Kind::HIDE;
        const std::string mark = hide ? "h" : "L";
        errors.push_back({n.line, err(hide ? ERR_ENTITY : ERR_GHOST,
                                      "不能提前" + std::string(hide ? "隐藏" : "显示") + " '" + tgt + "'（按钮 " + tgt +
                                          " 在第 " + std::to_string(decl->second) + " 行才声明，请把 /" + mark + "/" +
                                          tgt + "/" + mark + "/ 写到它后面）")});
        return Walk::Skip;
      }
      case Kind::IF:
      case Kind::FOR_N:
      case Kind::FOR_C: return Walk::Enter;
      default: return Walk::Skip;
    }
  });
}

}  // namespace

Tree build_tree(const std::vector<FlatEntry>& flat, const DeclaredNames& declared) {
  Tree out;
  out.nodes = build_blocks(flat, out.errors);
  bind_touches(flat, *out.nodes, out.errors);
  check_hide_order(*out.nodes, declared, out.errors);
  return out;
}

}  // namespace kiv
