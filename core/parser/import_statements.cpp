// Import lines: the built-in switches, and libraries from the registry. The
// names an import line may give are those of the words table.
#include <optional>

#include "core/libs/registry.h"
#include "core/model/text.h"
#include "core/model/words.h"
#include "core/parser/forms.h"
#include "core/parser/imports.h"
#include "core/parser/regex.h"

namespace kiv {

namespace {

// The node of a built-in switch; none for a library (xym is a plug-in).
std::optional<Kind> switch_kind(words::Import i) {
  switch (i) {
    case words::Import::Sm:
    case words::Import::Slowmove: return Kind::IMPORT_SM;
    case words::Import::Botlight: return Kind::IMPORT_BOTLIGHT;
    case words::Import::Pop: return Kind::IMPORT_POP;
    case words::Import::Bm: return Kind::IMPORT_BM;
    case words::Import::KivIf: return Kind::IMPORT_KIVIF;
    case words::Import::KivKey: return Kind::IMPORT_KIVKEY;
    case words::Import::Xym:
    case words::Import::None: break;
  }
  return std::nullopt;
}

// "import sm / import slowmove / ...", every import the language knows.
std::string known_imports() {
  std::string list;
  for (const words::Word& w : words::all())
    if (w.kind == words::Kind::ImportName) list += (list.empty() ? "import " : " / import ") + std::string(w.text);
  return list;
}

}  // namespace

bool Imports::has_lib(std::string_view name) const {
  for (const auto& [n, entry] : libs)
    if (n == name) return true;
  return false;
}

void Imports::record(const Node& n) {
  if (n.lib()) return;
  switch (n.kind) {
    case Kind::IMPORT_SM: sm = true; break;
    case Kind::IMPORT_BOTLIGHT: botlight = true; break;
    case Kind::IMPORT_POP: pop = true; break;
    case Kind::IMPORT_BM: bm = true; break;
    case Kind::IMPORT_KIVIF: kivif = true; break;
    case Kind::IMPORT_KIVKEY: kivkey = true; break;
    case Kind::IMPORT_LIB:
      if (n.lib_name() && !has_lib(*n.lib_name())) libs.emplace_back(*n.lib_name(), get_lib(*n.lib_name()));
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
  for (const words::Word& w : words::all())
    if (w.kind == words::Kind::ImportName && name == w.text)
      if (auto kind = switch_kind(w.needs)) return FormResult::of(make_node(*kind, x.line));
  if (!load_lib(name))
    return FormResult::fail(
        err(ERR_LIB, std::string(c) + "（找不到语法库 \"" + name + "\"，请检查 lib/ 目录下是否有 " + name + ".py）"));
  auto node = make_node(Kind::IMPORT_LIB, x.line);
  node->set_lib_name(name);
  return FormResult::of(node);
}

FormResult form_bad_import(std::string_view c, const StatementCtx&) {
  if (text::ascii_lower(c.substr(0, 6)) != "import") return FormResult::none();
  if (c.find("//") != std::string_view::npos)
    return FormResult::fail(err(ERR_DEPRECATED, "import 行不能带 // 注释了（请写成 ^注释^）：" + std::string(c)));
  return FormResult::fail(err(ERR_LIB, std::string(c) + "（当前只支持 " + known_imports() + "）"));
}

}  // namespace kiv
