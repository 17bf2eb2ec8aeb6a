// Import lines: the built-in switches, and libraries from the registry.
#include "core/libs/registry.h"
#include "core/model/text.h"
#include "core/parser/forms.h"
#include "core/parser/imports.h"
#include "core/parser/regex.h"

namespace kiv {

namespace {

struct Switch {
  std::string_view name;
  Kind kind;
};

constexpr Switch kSwitches[] = {
    // clang-format off
    {"sm", Kind::IMPORT_SM},          {"slowmove", Kind::IMPORT_SM}, {"botlight", Kind::IMPORT_BOTLIGHT},
    {"pop", Kind::IMPORT_POP},        {"bm", Kind::IMPORT_BM},       {"kiv-if", Kind::IMPORT_KIVIF},
    // clang-format on
    {"kiv-key", Kind::IMPORT_KIVKEY},
};

}  // namespace

bool Imports::has_lib(std::string_view name) const {
  for (const auto& [n, entry] : libs)
    if (n == name) return true;
  return false;
}

void Imports::record(const Node& n) {
  if (n.lib) return;
  switch (n.kind) {
    case Kind::IMPORT_SM: sm = true; break;
    case Kind::IMPORT_BOTLIGHT: botlight = true; break;
    case Kind::IMPORT_POP: pop = true; break;
    case Kind::IMPORT_BM: bm = true; break;
    case Kind::IMPORT_KIVIF: kivif = true; break;
    case Kind::IMPORT_KIVKEY: kivkey = true; break;
    case Kind::IMPORT_LIB:
      if (n.lib_name && !has_lib(*n.lib_name)) libs.emplace_back(*n.lib_name, get_lib(*n.lib_name));
      break;
    default: break;
  }
}

// A library is loaded here, when its import line is read, so a missing one
// is reported on that line.
FormResult form_import(std::string_view c, const StatementCtx& x) {
  static const Regex re(R"(^import\s+([A-Za-z_][A-Za-z0-9_-]*)\s*$)", Regex::Caseless);
  Match m;
  if (!re.match(c, &m)) return FormResult::none();
  const std::string name = text::ascii_lower(m.group(1));
  for (const Switch& s : kSwitches) {
    if (name == s.name) return FormResult::of(make_node(s.kind, x.line));
  }
  if (!load_lib(name))
    return FormResult::fail(
        err(ERR_LIB, std::string(c) + "（找不到语法库 \"" + name + "\"，请检查 lib/ 目录下是否有 " + name + ".py）"));
  auto node = make_node(Kind::IMPORT_LIB, x.line);
  node->lib_name = name;
  return FormResult::of(node);
}

FormResult form_bad_import(std::string_view c, const StatementCtx&) {
  if (text::ascii_lower(c.substr(0, 6)) != "import") return FormResult::none();
  if (c.find("//") != std::string_view::npos)
    return FormResult::fail(err(ERR_DEPRECATED, "import 行不能带 // 注释了（请写成 ^注释^）：" + std::string(c)));
  return FormResult::fail(err(ERR_LIB, std::string(c) +
                                           "（当前只支持 import sm / import slowmove / import botlight / import pop / "
                                           "import bm / import xym / import kiv-if / import kiv-key）"));
}

}  // namespace kiv
