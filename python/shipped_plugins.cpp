/*
 * Finds the name in the built-in table and compares the file's current bytes with the stored
 * source; an unlisted name gives false.
 */
#include "python/shipped_plugins.h"

#include <string_view>

#include "core/libs/file_bytes.h"
#include "python/shipped_plugin_sources.h"

namespace kiv::python {

bool is_unchanged_deferrable_plugin(const std::string& name, const std::string& path) {
  for (size_t i = 0; i < DEFERRABLE_PLUGIN_COUNT; ++i) {
    if (DEFERRABLE_PLUGINS[i].name == name) return read_file_bytes(path) == DEFERRABLE_PLUGINS[i].source;
  }
  return false;
}

}  // namespace kiv::python
