// The entry point of the bridge built as a module (libkiv_python.so), which
// the programs load on their first plug-in import (lazy_bridge.cpp).
#include "core/libs/registry.h"
#include "python/bridge.h"

extern "C" __attribute__((visibility("default"))) void kiv_python_plugin_loader(kiv::PluginLoader* out) {
  *out = kiv::python::plugin_loader();
}
