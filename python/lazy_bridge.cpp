#include "python/lazy_bridge.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/libs/app_folder.h"
#include "core/libs/registry.h"
#include "python/shipped_plugins.h"

namespace kiv::python {

namespace {

constexpr const char* MODULE_NAME = "libkiv_python.so";

#ifdef KIV_PYTHON_MODULE
constexpr const char* BUILD_PATH = KIV_PYTHON_MODULE;
#else
constexpr const char* BUILD_PATH = nullptr;
#endif

// Global: the extension modules of the Python library (lib-dynload) find the
// runtime's symbols only in the process's global scope.
PluginLoader load_module() {
  std::string failures;
  using EntryFn = void (*)(PluginLoader*);
  if (auto entry = reinterpret_cast<EntryFn>(
          load_module_entry(MODULE_NAME, BUILD_PATH, "kiv_python_plugin_loader", true, failures))) {
    PluginLoader loader;
    entry(&loader);
    return loader;
  }
  std::fprintf(stderr, "kiv: the plug-in bridge %s could not be loaded%s\n", MODULE_NAME, failures.c_str());
  return nullptr;
}

const PluginLoader& bridge() {
  static const PluginLoader loaded = load_module();
  return loaded;
}

// A shipped plug-in registered at its import and loaded by its first call.
class DeferredPlugin {
 public:
  DeferredPlugin(std::string name, std::string path) : name_(std::move(name)), path_(std::move(path)) {}

  std::optional<std::string> execute(const NodePtr& node, const EnvPtr& env, const ButtonListPtr& registry,
                                     const MoveListPtr& moves, const OutputListPtr& output) {
    return loaded().executor(node, env, registry, moves, output);
  }

 private:
  // Ends the run like any failure inside plug-in code when the module cannot
  // be loaded after all (the bridge missing from the installation).
  const LibEntry& loaded() {
    std::call_once(once_, [this] {
      if (bridge()) entry_ = bridge()(name_, path_);
    });
    if (!entry_ || !entry_->executor) throw std::runtime_error("语法库 " + name_ + " 无法加载（" + path_ + "）");
    return *entry_;
  }

  const std::string name_;
  const std::string path_;
  std::once_flag once_;
  std::optional<LibEntry> entry_;
};

LibEntry deferred_entry(const std::string& name, const std::string& path) {
  auto plugin = std::make_shared<DeferredPlugin>(name, path);
  LibEntry e;
  e.executor = [plugin](const NodePtr& node, const EnvPtr& env, const ButtonListPtr& registry, const MoveListPtr& moves,
                        const OutputListPtr& output) { return plugin->execute(node, env, registry, moves, output); };
  e.module = plugin;
  return e;
}

// Under the registry's lock, which load_lib holds while it loads.
std::optional<LibEntry> load_plugin(const std::string& name, const std::string& path) {
  if (is_unchanged_deferrable_plugin(name, path)) return deferred_entry(name, path);
  if (!bridge()) return std::nullopt;
  return bridge()(name, path);
}

}  // namespace

void install_on_demand() { set_plugin_loader(load_plugin); }

}  // namespace kiv::python
