#include "python/lazy_bridge.h"

#include <dlfcn.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/libs/app_folder.h"
#include "core/libs/registry.h"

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
  for (const std::string& path : module_candidates(MODULE_NAME, BUILD_PATH)) {
    // Kept loaded for the life of the process.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL);
    if (!handle) {
      if (const char* why = dlerror()) failures += std::string("\n  ") + why;
      continue;
    }
    using EntryFn = void (*)(PluginLoader*);
    if (auto entry = reinterpret_cast<EntryFn>(dlsym(handle, "kiv_python_plugin_loader"))) {
      PluginLoader loader;
      entry(&loader);
      return loader;
    }
    dlclose(handle);
  }
  std::fprintf(stderr, "kiv: the plug-in bridge %s could not be loaded%s\n", MODULE_NAME, failures.c_str());
  return nullptr;
}

std::optional<LibEntry> load_plugin(const std::string& name, const std::string& path) {
  // Under the registry's lock, which load_lib holds while it loads.
  static const PluginLoader bridge = load_module();
  if (!bridge) return std::nullopt;
  return bridge(name, path);
}

}  // namespace

void install_on_demand() { set_plugin_loader(load_plugin); }

}  // namespace kiv::python
