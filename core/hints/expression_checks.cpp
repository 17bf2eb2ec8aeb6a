#include "core/hints/expression_checks.h"

#include <algorithm>
#include <map>
#include <unordered_set>

#include "core/model/text.h"
#include "core/model/words.h"
#include "core/parser/parse.h"

namespace kiv {

namespace {

using expr::AndMeans;

// Every statement once, each before its bodies, so that the statements of
// one line come in the order they are written there.
std::vector<const Node*> collect(const NodeList& list) {
  std::vector<const Node*> out;
  std::unordered_set<const Node*> seen;
  seen.reserve(list.size() * 2);
  // Depth first without recursion: however deep the blocks nest.
  std::vector<std::pair<const NodeList*, size_t>> stack{{&list, 0}};
  while (!stack.empty()) {
    auto& [nodes, at] = stack.back();
    if (at == nodes->size()) {
      stack.pop_back();
      continue;
    }
    const Node* n = (*nodes)[at++].get();
    if (!n || !seen.insert(n).second) continue;
    out.push_back(n);
    // Pushed in reverse: the body is walked first.
    for (const NodeListPtr* child : {n->touch_if(), n->else_body_if(), n->body_if()})
      if (child && *child && !(*child)->empty()) stack.push_back({child->get(), 0});
  }
  return out;
}

// A single name or number: nothing can be wrong with it.
bool plainly_sound(std::string_view t) { return text::is_digits(t) || (text::is_name(t) && !expr::word_operator(t)); }

// The imports a program never writes, among those expressions need.
struct Missing {
  bool kivif = true, xym = true, bm = true;
  bool any() const { return kivif || xym || bm; }
};

Missing missing_imports(const std::vector<const Node*>& nodes) {
  Missing m;
  for (const Node* n : nodes) {
    if (n->kind == Kind::IMPORT_KIVIF) m.kivif = false;
    if (n->kind == Kind::IMPORT_BM) m.bm = false;
    if (n->kind == Kind::IMPORT_LIB && n->lib_name() == words::import_name(words::Import::Xym)) m.xym = false;
  }
  return m;
}

// What a node of an expression needs imported: the operator table for the
// operators, the words table for the forms.
words::Import needs_of(const expr::Syntax& s) {
  switch (s.kind) {
    case expr::SyntaxKind::Binary:
      return expr::operator_of(s.op).gate == expr::Gate::KivIf ? words::Import::KivIf : words::Import::None;
    case expr::SyntaxKind::Coord: return words::word("x() y()").needs;
    case expr::SyntaxKind::Random: return words::word("bm/").needs;
    default: return words::Import::None;
  }
}

bool is_missing(words::Import needs, const Missing& m) {
  switch (needs) {
    case words::Import::KivIf: return m.kivif;
    case words::Import::Xym: return m.xym;
    case words::Import::Bm: return m.bm;
    default: return false;
  }
}

// The outermost node of each import the program lacks: one warning says
// what the whole stretch needs.
void note_missing_imports(const expr::Syntax& root, const Missing& missing, std::vector<expr::Problem>& out) {
  std::vector<words::Import> noted;
  std::vector<const expr::Syntax*> pending{&root};
  while (!pending.empty()) {
    const expr::Syntax* s = pending.back();
    pending.pop_back();
    const words::Import needs = needs_of(*s);
    if (is_missing(needs, missing) && std::find(noted.begin(), noted.end(), needs) == noted.end()) {
      noted.push_back(needs);
      out.push_back({expr::ProblemKind::NeedsImport, s->begin, s->end, std::string(words::import_name(needs))});
    }
    for (auto it = s->kids.rbegin(); it != s->kids.rend(); ++it) pending.push_back(it->get());
  }
}

// Everything known to be wrong with one value before it runs.
std::vector<expr::Problem> problems_of(const StatementExpression& e, const Missing& missing) {
  if (plainly_sound(e.text)) return {};
  expr::Parsed parsed = expr::parse(e.text, e.and_means);
  if (missing.any() && !parsed.broken()) note_missing_imports(*parsed.root, missing, parsed.problems);
  return std::move(parsed.problems);
}

// The program's lines, as the editor numbers them.
std::vector<std::string_view> split_lines(std::string_view source) {
  std::vector<std::string_view> lines;
  size_t pos = 0;
  while (true) {
    const size_t nl = source.find('\n', pos);
    std::string_view line = source.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (nl == std::string_view::npos) break;
    pos = nl + 1;
  }
  return lines;
}

int columns(std::string_view line, size_t bytes) {
  return static_cast<int>(text::cp_count(line.substr(0, std::min(bytes, line.size()))));
}

// The stretch of the line a problem is about, at least one code point
// wide; the expression text starts at byte `found` of the line.
void place(ExpressionWarning& w, std::string_view line, std::string_view expression, size_t found) {
  size_t begin = std::min<size_t>(w.problem.begin, expression.size());
  size_t end = std::min<size_t>(std::max(w.problem.end, w.problem.begin), expression.size());
  if (begin == end && begin > 0) {
    // Something missing after the end: the last character stands for it.
    begin = end - 1;
    while (begin > 0 && (static_cast<unsigned char>(expression[begin]) & 0xC0) == 0x80) --begin;
  }
  w.begin = columns(line, found + begin);
  w.end = std::max(columns(line, found + end), w.begin + 1);
}

// The whole line without its indentation and trailing blanks, for a
// problem whose expression is not found as written (a comment inside it).
void place_on_line(ExpressionWarning& w, std::string_view line) {
  const std::string_view t = text::trim(line);
  const size_t from = t.empty() ? 0 : static_cast<size_t>(t.data() - line.data());
  w.begin = columns(line, from);
  w.end = std::max(columns(line, from + t.size()), w.begin + 1);
}

// The warnings of the statements of one line.
void check_line(const std::vector<const Node*>& nodes, std::string_view line, int number, const Missing& missing,
                std::vector<ExpressionWarning>& out) {
  std::vector<StatementExpression> texts;
  for (const Node* n : nodes) expressions_of(*n, texts);
  // Comments are not searched: a value never stands in one.
  const std::string stripped = strip_inline_comments(line);
  const std::string_view searched = line.starts_with(stripped) ? line.substr(0, stripped.size()) : line;
  // The last value stands last on the line, so each is looked for before
  // the one after it.
  size_t bound = searched.size();
  for (auto it = texts.rbegin(); it != texts.rend(); ++it) {
    const std::string_view t = it->text;
    const std::vector<expr::Problem> problems = problems_of(*it, missing);
    size_t found = std::string_view::npos;
    if (!t.empty() && t.size() <= bound) found = searched.substr(0, bound).rfind(t);
    if (found != std::string_view::npos) bound = found;
    for (const expr::Problem& p : problems) {
      ExpressionWarning w{number, 0, 0, p};
      if (found != std::string_view::npos)
        place(w, line, t, found);
      else
        place_on_line(w, line);
      out.push_back(std::move(w));
    }
  }
}

}  // namespace

void expressions_of(const Node& n, std::vector<StatementExpression>& out) {
  const auto add = [&out](FieldRef<std::string> text, AndMeans means) {
    if (text) out.push_back({*text, means});
  };
  const auto add_coord = [&out](FieldRef<Coord> c) {
    if (c && std::holds_alternative<std::string>(*c)) out.push_back({std::get<std::string>(*c), AndMeans::Logic});
  };
  switch (n.kind) {
    case Kind::IF:
    case Kind::FOR_C: add(n.condition(), AndMeans::Logic); break;
    case Kind::FOR_N: add(n.count_ref(), AndMeans::Logic); break;
    case Kind::ASSIGN:
      if (n.concat() && !n.concat()->empty()) break;
      add(n.item(), AndMeans::Logic);
      if (n.value() && n.value()->is_text()) out.push_back({n.value()->text(), AndMeans::Concat});
      break;
    case Kind::PRINT:
    case Kind::PRINT_C: add(n.expr(), AndMeans::Concat); break;
    case Kind::WAIT: add(n.expr(), AndMeans::Logic); break;
    case Kind::MOVE:
      add_coord(n.x());
      add_coord(n.y());
      break;
    case Kind::FUNC_CALL:
      if (n.args())
        for (const auto& [param, text] : *n.args()) out.push_back({text, AndMeans::Logic});
      break;
    default: break;
  }
}

std::vector<ExpressionWarning> expression_warnings(const NodeList& statements, std::string_view source_in) {
  const std::vector<const Node*> nodes = collect(statements);
  const Missing missing = missing_imports(nodes);
  const auto faulty_value = [&missing](const StatementExpression& e) { return !problems_of(e, missing).empty(); };
  // Nearly every expression is sound: the lines are only read for those
  // that are not.
  std::vector<int> faulty;
  std::vector<StatementExpression> texts;
  for (const Node* n : nodes) {
    texts.clear();
    expressions_of(*n, texts);
    if (std::any_of(texts.begin(), texts.end(), faulty_value)) faulty.push_back(n->line);
  }
  if (faulty.empty()) return {};
  std::sort(faulty.begin(), faulty.end());
  std::map<int, std::vector<const Node*>> by_line;
  for (const Node* n : nodes)
    if (std::binary_search(faulty.begin(), faulty.end(), n->line)) by_line[n->line].push_back(n);

  const std::string sanitized = text::is_valid_utf8(source_in) ? std::string() : text::sanitize_utf8(source_in);
  const std::string_view source = sanitized.empty() ? source_in : std::string_view(sanitized);
  const std::vector<std::string_view> lines = split_lines(source);
  std::vector<ExpressionWarning> out;
  for (const auto& [number, on_line] : by_line)
    if (number >= 1 && static_cast<size_t>(number) <= lines.size())
      check_line(on_line, lines[static_cast<size_t>(number) - 1], number, missing, out);
  std::stable_sort(out.begin(), out.end(), [](const ExpressionWarning& a, const ExpressionWarning& b) {
    return a.line != b.line ? a.line < b.line : a.begin < b.begin;
  });
  return out;
}

}  // namespace kiv
