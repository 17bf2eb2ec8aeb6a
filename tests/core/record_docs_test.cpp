// What plug-in authors and kiv-run users read about records agrees with
// them: the stage object table of docs/plugins.md names every field of a
// button record in order, with its type and default; the README's `buttons`
// and `moves` rows of the JSON report name every reported field; and the
// node field table puts every node field under its type.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "core/model/fields.h"
#include "core/model/records.h"

namespace kiv {
namespace {

std::string read_text(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string trimmed(const std::string& s) {
  const size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// The cells of one table line "| a | b |".
std::vector<std::string> cells(const std::string& line) {
  std::vector<std::string> out;
  std::stringstream s(line.substr(1));
  std::string cell;
  while (std::getline(s, cell, '|')) out.push_back(trimmed(cell));
  return out;
}

// The body rows of the first table after `heading`.
std::vector<std::vector<std::string>> table_after(const std::string& text, const std::string& heading) {
  std::vector<std::vector<std::string>> rows;
  const size_t at = text.find("\n" + heading + "\n");
  if (at == std::string::npos) return rows;
  std::stringstream s(text.substr(at + heading.size() + 2));
  std::string line;
  bool in_table = false;
  int seen = 0;
  while (std::getline(s, line)) {
    if (line.rfind("|", 0) != 0) {
      if (in_table) break;
      if (line.rfind("#", 0) == 0) break;
      continue;
    }
    in_table = true;
    if (++seen > 2) rows.push_back(cells(line));  // after the header and its rule
  }
  return rows;
}

// A field's type and default as the documentation writes them, in Python's
// words.
struct Doc {
  std::string type, initial;
};
std::string code(const std::string& s) { return "`" + s + "`"; }
Doc doc_of(const std::string& v) { return {"text", code("\"" + v + "\"")}; }
Doc doc_of(const Value& v) { return {"number", code(display_form(v))}; }
Doc doc_of(int64_t v) { return {"whole number", code(std::to_string(v))}; }
Doc doc_of(const std::optional<std::string>& v) { return {"text or `None`", code(v ? "\"" + *v + "\"" : "None")}; }
Doc doc_of(bool v) { return {"flag", code(v ? "True" : "False")}; }
Doc doc_of(const NodeListPtr& v) { return {"statement list (`NodeList`)", v->empty() ? "empty" : "?"}; }

TEST(RecordDocs, PluginGuideListsEveryButtonFieldWithTypeAndDefault) {
  const ButtonRecord defaults;
  std::vector<std::vector<std::string>> want;
  ButtonRecord::each_field([&](std::string_view name, auto member) {
    const Doc d = doc_of(defaults.*member);
    want.push_back({code(std::string(name)), d.type, d.initial});
  });
  std::vector<std::vector<std::string>> documented;
  for (const auto& row : table_after(read_text(KIV_DOCS "/plugins.md"), "## Stage objects"))
    documented.push_back({row.at(0), row.size() > 1 ? row[1] : "", row.size() > 2 ? row[2] : ""});
  EXPECT_EQ(documented, want);
}

// The keys the README's row for `key` of the JSON report lists: "a, b?" of
// "| `key` | `[{a, b?}, ...]`".
std::string readme_keys(const std::string& key) {
  const std::string readme = read_text(KIV_README);
  const std::string row = "| `" + key + "` | `[{";
  const size_t at = readme.find(row);
  if (at == std::string::npos) return "(no row)";
  const size_t from = at + row.size();
  return readme.substr(from, readme.find('}', from) - from);
}

TEST(RecordDocs, ReadmeNamesEveryReportedField) {
  std::string buttons;
  ButtonRecord::each_field([&](std::string_view name, auto member) {
    if constexpr (!is_handler_field<field_type<decltype(member)>>)
      buttons += (buttons.empty() ? "" : ", ") + std::string(name);
  });
  EXPECT_EQ(readme_keys("buttons"), buttons);
  std::string moves;
  MoveRecord::each_field([&](std::string_view name, auto member) {
    moves +=
        (moves.empty() ? "" : ", ") + std::string(name) + (is_optional_field<field_type<decltype(member)>> ? "?" : "");
  });
  EXPECT_EQ(readme_keys("moves"), moves);
}

// A node field's type as the node field table names it. A member of a new
// type does not compile until it has a name here (and a row there).
std::string node_type_word(FieldOf<std::string>) { return "text"; }
std::string node_type_word(FieldOf<int64_t>) { return "whole number"; }
std::string node_type_word(FieldOf<double>) { return "decimal"; }
std::string node_type_word(FieldOf<bool>) { return "flag"; }
std::string node_type_word(FieldOf<Coord>) { return "whole number or text (an expression)"; }
std::string node_type_word(FieldOf<Value>) { return "any value"; }
std::string node_type_word(FieldOf<std::vector<std::string>>) { return "list of texts"; }
std::string node_type_word(FieldOf<Concat>) { return "list of `{\"lit\": text}` / `{\"ref\": name}`"; }
std::string node_type_word(FieldOf<CallArgs>) { return "dict of parameter to expression text"; }
std::string node_type_word(FieldOf<std::shared_ptr<PopupSpec>>) { return "dict (title, lines, buttons, ...)"; }
std::string node_type_word(FieldOf<NodeListPtr>) { return "statement list (`NodeList`)"; }

// The kinds a row of the node field table limits a name to.
constexpr std::string_view kOfDeclarations = " of `BUTTON` and `ITEM`";
constexpr std::string_view kOfOthers = " of other kinds";

// "`a`, `b`; `x` of `BUTTON` and `ITEM`" as {"a", "b", "x of `BUTTON` and `ITEM`"}.
std::set<std::string> documented_names(const std::string& cell) {
  std::set<std::string> out;
  std::stringstream s(cell);
  std::string part;
  while (std::getline(s, part, ';')) {
    std::string kinds;
    for (std::string_view suffix : {kOfDeclarations, kOfOthers})
      if (part.size() > suffix.size() && part.ends_with(suffix)) {
        kinds = suffix;
        part.resize(part.size() - suffix.size());
      }
    for (size_t open = part.find('`'); open != std::string::npos;) {
      const size_t close = part.find('`', open + 1);
      if (close == std::string::npos) break;
      out.insert(part.substr(open + 1, close - open - 1) + kinds);
      open = part.find('`', close + 1);
    }
  }
  return out;
}

TEST(RecordDocs, PluginGuidePutsEveryNodeFieldUnderItsType) {
  std::map<std::string, std::set<std::string>> want;
  for (const FieldDesc& d : field_table()) {
    std::string name(d.name);
    if (d.kinds == FieldDesc::Kinds::Declarations) name += kOfDeclarations;
    if (d.kinds == FieldDesc::Kinds::Others) name += kOfOthers;
    want[std::visit([](auto m) { return node_type_word(m); }, d.member)].insert(name);
  }
  std::map<std::string, std::set<std::string>> documented;
  for (const auto& row : table_after(read_text(KIV_DOCS "/plugins.md"), "## Node fields"))
    documented[row.at(0)] = documented_names(row.size() > 1 ? row[1] : "");
  EXPECT_EQ(documented, want);
}

}  // namespace
}  // namespace kiv
