// Import lines: the built-in switches, and libraries from the registry.
#include "core/libs/registry.h"
#include "core/model/text.h"
#include "core/parser/regex.h"
#include "core/parser/rows.h"

namespace kiv {

// Handles import lines by updating the ParseState directly. row_import sets a switch's flag or
// adds a library to imported_libs, then accepts the node; row_bad_import rejects any line starting
// with "import", so it must run after row_import. Both return NoMatch for other lines and leave
// the state alone. row_library later reads sm_imported and imported_libs from the same state.
Row row_import(ParseState& st, const LineCtx& c) {
  static const Regex re(R"(^import\s+([A-Za-z_][A-Za-z0-9_-]*)\s*$)", Regex::Caseless);
  Match m;
  if (!re.match(c.content, &m)) return Row::NoMatch;
  const std::string name = text::ascii_lower(m.group(1));
  struct Switch {
    std::string_view name;
    // A pointer to member lets each table row choose which flag the shared loop sets.
    bool ParseState::*flag;
    Kind kind;
  };
  static constexpr Switch kSwitches[] = {
      {"sm", &ParseState::sm_imported, Kind::IMPORT_SM},
      {"slowmove", &ParseState::sm_imported, Kind::IMPORT_SM},
      {"botlight", &ParseState::botlight_imported, Kind::IMPORT_BOTLIGHT},
      {"pop", &ParseState::pop_imported, Kind::IMPORT_POP},
      {"bm", &ParseState::bm_imported, Kind::IMPORT_BM},
      {"kiv-if", &ParseState::kivif_imported, Kind::IMPORT_KIVIF},
      {"kiv-key", &ParseState::kivkey_imported, Kind::IMPORT_KIVKEY},
  };
  for (const Switch& s : kSwitches) {
    if (name != s.name) continue;
    // Parsed as st.*(s.flag): "import SlowMove" becomes "slowmove" and sets st.sm_imported.
    st.*s.flag = true;
    return accept(st, c, make_node(s.kind, c.line));
  }
  if (!load_lib(name))
    return reject(st, c,
                  err(ERR_LIB, std::string(c.content) + "（找不到语法库 \"" + name + "\"，请检查 lib/ 目录下是否有 " + name +
                                   ".py）"));
  bool known = false;
  for (const auto& [n, e] : st.imported_libs) known = known || n == name;
  // Importing a library twice adds no second entry, but the repeated line still gets its own node.
  if (!known) st.imported_libs.emplace_back(name, get_lib(name));
  auto node = make_node(Kind::IMPORT_LIB, c.line);
  node->lib_name = name;
  return accept(st, c, node);
}

Row row_bad_import(ParseState& st, const LineCtx& c) {
  // substr stops at the end of a shorter line, which then compares unequal and is no match.
  if (text::ascii_lower(c.content.substr(0, 6)) != "import") return Row::NoMatch;
  if (c.content.find("//") != std::string_view::npos)
    return reject(st, c, err(ERR_DEPRECATED, "import 行不能带 // 注释了（请写成 ^注释^）：" + std::string(c.content)));
  return reject(st, c,
                err(ERR_LIB, std::string(c.content) +
                                 "（当前只支持 import sm / import slowmove / import botlight / import pop / import bm / "
                                 "import xym / import kiv-if / import kiv-key）"));
}

}  // namespace kiv
