// Whole-program checks over the flat list of classified lines: names that
// clash, hide/show of names never declared, and block heads whose next line
// is not indented.
//
// Only entries of `flat` take part; statements inside `#`-joined lines,
// function bodies and touch lines are not looked at. A name gets at most one
// clash diagnostic, however often it recurs, so a long program with one
// misnamed button does not drown the learner in repeats.
#include <map>
#include <set>

#include "core/model/messages.h"
#include "core/parser/blocks.h"
#include "core/parser/phases.h"

namespace kiv {

namespace {

bool is_declaration(const Node& n) { return n.kind == Kind::BUTTON || n.kind == Kind::ITEM; }

struct NameClashes {
  NameCheck& out;
  std::map<std::string, int> var_lines;
  std::set<std::string> conflicted;

  void report(int line, std::string detail) { out.errors.push_back({line, err(ERR_DOPPELGANGER, detail)}); }

  void declaration(const std::string& nm, int line) {
    if (auto b = out.declared.find(nm); b != out.declared.end() && !conflicted.count(nm)) {
      report(line, "按钮名 '" + nm + "' 重复（已在第 " + std::to_string(b->second) + " 行声明），请换一个名字");
      conflicted.insert(nm);
      return;
    }
    if (auto v = var_lines.find(nm); v != var_lines.end() && !conflicted.count(nm)) {
      report(line, "按钮名 '" + nm + "' 和变量名冲突（变量 " + nm + " 已在第 " + std::to_string(v->second) +
                       " 行定义），请换一个名字");
      conflicted.insert(nm);
    }
    out.declared.emplace(nm, line);
  }

  void assignment(const std::string& nm, int line) {
    if (auto b = out.declared.find(nm); b != out.declared.end() && !conflicted.count(nm)) {
      report(line, "变量名 '" + nm + "' 和按钮名冲突（按钮 " + nm + " 已在第 " + std::to_string(b->second) +
                       " 行声明），请换一个名字");
      conflicted.insert(nm);
    }
    var_lines.emplace(nm, line);
  }
};

void check_duplicates(const std::vector<FlatEntry>& flat, NameCheck& out) {
  NameClashes check{out, {}, {}};
  for (const FlatEntry& e : flat) {
    if (!e.node->name()) continue;
    if (is_declaration(*e.node))
      check.declaration(*e.node->name(), e.line);
    else if (e.node->kind == Kind::ASSIGN)
      check.assignment(*e.node->name(), e.line);
  }
}

// Hide and show of names declared nowhere in the program, before or after.
void check_undeclared_targets(const std::vector<FlatEntry>& flat, NameCheck& names) {
  for (const FlatEntry& e : flat) {
    if (!e.node->target() || names.declared.count(*e.node->target())) continue;
    const std::string& tgt = *e.node->target();
    if (e.node->kind == Kind::HIDE)
      names.errors.push_back({e.line, err(ERR_ENTITY, msg::hide_undeclared(tgt))});
    else if (e.node->kind == Kind::SHOW)
      names.errors.push_back({e.line, err(ERR_GHOST, msg::show_undeclared(tgt))});
  }
}

}  // namespace

NameCheck check_names(const std::vector<FlatEntry>& flat) {
  NameCheck names;
  check_duplicates(flat, names);
  check_undeclared_targets(flat, names);
  return names;
}

// Declarations are no heads here: a button may stand without a handler. Any
// indentation deeper than the head's is accepted, though the message asks
// for four spaces.
std::vector<Diagnostic> check_head_indentation(const std::vector<FlatEntry>& flat) {
  std::vector<Diagnostic> errors;
  for (size_t i = 0; i + 1 < flat.size(); ++i) {
    const FlatEntry& head = flat[i];
    const FlatEntry& next = flat[i + 1];
    if (!is_indent_head(*head.node) || is_indent_head(*next.node)) continue;
    if (next.indent > head.indent) continue;
    errors.push_back({next.line, indent_fault(*head.node, next.line)});
  }
  return errors;
}

}  // namespace kiv
