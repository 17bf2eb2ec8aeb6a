// The plug-ins shipped with KIV whose import needs no Python: each defines
// only an execute() and its top level only defines names, so importing one
// can register it at once and leave loading its module (and with it the
// Python runtime) to its first statement. A program that imports move but
// never moves, such as the welcome program, then never starts Python.
#pragma once

#include <string>

namespace kiv::python {

// True when `name` is such a plug-in and the file at `path` still holds it
// byte for byte as built. An edited copy is loaded at its import like any
// other plug-in, so its top level and its parse_line take effect as written.
bool is_unchanged_deferrable_plugin(const std::string& name, const std::string& path);

}  // namespace kiv::python
