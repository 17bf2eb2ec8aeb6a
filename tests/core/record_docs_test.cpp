// What plug-in authors and kiv-run users read about stage object records
// agrees with the record: the field table of docs/plugins.md names every
// field in order, with its type and default, and the README's `buttons` row
// of the JSON report names every reported field.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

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
  for_each_button_field([&](std::string_view name, auto member) {
    const Doc d = doc_of(defaults.*member);
    want.push_back({code(std::string(name)), d.type, d.initial});
  });
  std::vector<std::vector<std::string>> documented;
  for (const auto& row : table_after(read_text(KIV_DOCS "/plugins.md"), "## Stage objects"))
    documented.push_back({row.at(0), row.size() > 1 ? row[1] : "", row.size() > 2 ? row[2] : ""});
  EXPECT_EQ(documented, want);
}

TEST(RecordDocs, ReadmeNamesEveryReportedButtonField) {
  std::string want;
  for_each_button_field([&](std::string_view name, auto member) {
    if constexpr (!is_handler_field<std::remove_cvref_t<decltype(ButtonRecord{}.*member)>>)
      want += (want.empty() ? "" : ", ") + std::string(name);
  });
  const std::string readme = read_text(KIV_README);
  const std::string row = "| `buttons` | `[{";
  const size_t at = readme.find(row);
  ASSERT_NE(at, std::string::npos);
  const size_t from = at + row.size();
  EXPECT_EQ(readme.substr(from, readme.find('}', from) - from), want);
}

}  // namespace
}  // namespace kiv
