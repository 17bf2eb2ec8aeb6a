// The text of each shipped plug-in whose import needs no Python, as built
// (shipped_plugin_sources.cpp, written by the build from lib/).
#pragma once

#include <cstddef>
#include <string_view>

namespace kiv::python {

struct ShippedPlugin {
  std::string_view name;
  std::string_view source;
};

extern const ShippedPlugin DEFERRABLE_PLUGINS[];
extern const size_t DEFERRABLE_PLUGIN_COUNT;

}  // namespace kiv::python
