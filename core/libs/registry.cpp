/*
 * Keeps the process-wide table of libraries, each a parser and an executor under a lower-case
 * name, and fills it on demand from lib folders. load_lib() searches the folders and hands a found
 * file to the plug-in loader, which must be set beforehand; get_lib() only looks up what is there.
 * One lock guards table and loader, and entries are shared, so one that is replaced lives on while
 * someone holds it.
 */
#include "core/libs/registry.h"

#include <filesystem>
#include <map>
#include <mutex>

#include "core/libs/app_folder.h"
#include "core/libs/xym.h"
#include "core/model/fields.h"
#include "core/model/text.h"

namespace kiv {

namespace fs = std::filesystem;

namespace {

struct Registry {
  // load_lib() holds this while the loader runs; being recursive, it lets the loader call
  // register_lib() on the same thread without deadlock.
  std::recursive_mutex mu;
  std::map<std::string, LibEntryPtr> libs;
  PluginLoader loader;
  Registry() { libs["xym"] = std::make_shared<const LibEntry>(LibEntry{xym_parse_line, xym_execute, nullptr}); }
};

Registry& registry() {
  static Registry* r = new Registry;  // never destroyed: detached workers may still use it
  return *r;
}

}  // namespace

void register_lib(std::string_view name, LibParser parser, LibExecutor executor, std::shared_ptr<void> module) {
  Registry& r = registry();
  std::lock_guard lock(r.mu);
  r.libs[text::ascii_lower(name)] =
      std::make_shared<const LibEntry>(LibEntry{std::move(parser), std::move(executor), std::move(module)});
  g_plugins_loaded.store(true, std::memory_order_relaxed);
}

LibEntryPtr get_lib(std::string_view name) {
  Registry& r = registry();
  std::lock_guard lock(r.mu);
  auto it = r.libs.find(text::ascii_lower(name));
  return it == r.libs.end() ? nullptr : it->second;
}

void set_plugin_loader(PluginLoader loader) {
  Registry& r = registry();
  std::lock_guard lock(r.mu);
  r.loader = std::move(loader);
}

std::vector<std::string> library_folders() {
  std::vector<std::string> out;
  std::error_code ec;
  // This is also the search order: load_lib() takes the first folder that has the file. Canonical
  // paths let one folder reached by two names be listed once.
  for (std::string f : {application_folder(), executable_folder(), fs::current_path(ec).string()}) {
    if (f.empty()) continue;
    const std::string canon = fs::weakly_canonical(f, ec).string();
    if (!canon.empty()) f = canon;
    if (std::find(out.begin(), out.end(), f) == out.end()) out.push_back(f);
  }
  return out;
}

bool load_lib(std::string_view name_in) {
  const std::string name = text::ascii_lower(name_in);
  Registry& r = registry();
  std::lock_guard lock(r.mu);
  // A known name never reaches the disk, so a lib/xym.py cannot replace the built-in entry here.
  if (r.libs.count(name)) return true;
  try {
    for (const std::string& folder : library_folders()) {
      const fs::path dir = fs::path(folder) / "lib";
      std::error_code ec;
      if (!fs::is_directory(dir, ec)) continue;
      const fs::path file = dir / (name + ".py");
      if (!fs::exists(file, ec) || fs::is_directory(file, ec)) continue;
      if (!r.loader) return false;  // no Python bridge in this program
      std::optional<LibEntry> entry = r.loader(name, file.string());
      if (!entry) return false;  // a failed load: nothing registered, later folders not tried
      r.libs[name] = std::make_shared<const LibEntry>(std::move(*entry));
      g_plugins_loaded.store(true, std::memory_order_relaxed);
      return true;
    }
  } catch (...) {
    // A throw from the loader or the file system counts as a failed load.
    return false;
  }
  return false;
}

NodePtr node_from_record(const LibRecord& rec, int line, std::string_view lib_name) {
  if (rec.has_lib_key)
    throw ParseFailure("library '" + std::string(lib_name) + "' returned a record with its own 'lib' key");
  // The record's own line wins; `line` is the fallback.
  auto node = std::make_shared<Node>(rec.type, rec.line.value_or(line));
  for (const auto& [k, v] : rec.fields) set_field(*node, k, v);
  node->set_lib(std::string(lib_name));
  return node;
}

}  // namespace kiv
