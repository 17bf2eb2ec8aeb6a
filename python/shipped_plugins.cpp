#include "python/shipped_plugins.h"

#include <fstream>
#include <iterator>
#include <string_view>

#include "python/shipped_plugin_sources.h"

namespace kiv::python {

namespace {

bool file_holds(const std::string& path, std::string_view expected) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  in.seekg(0, std::ios::end);
  if (in.tellg() != static_cast<std::streamoff>(expected.size())) return false;
  in.seekg(0);
  const std::string actual((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return actual == expected;
}

}  // namespace

bool is_unchanged_deferrable_plugin(const std::string& name, const std::string& path) {
  for (size_t i = 0; i < DEFERRABLE_PLUGIN_COUNT; ++i) {
    if (DEFERRABLE_PLUGINS[i].name == name) return file_holds(path, DEFERRABLE_PLUGINS[i].source);
  }
  return false;
}

}  // namespace kiv::python
