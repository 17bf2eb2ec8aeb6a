// The CPython bridge: plug-in libraries lib/<name>.py.
//
// install() makes this bridge the core's plug-in loader. The interpreter
// itself starts lazily, at the first plug-in import, so a program without
// plug-ins never pays for it. After start-up no thread holds the GIL; every
// call into plug-in code takes it, from whichever thread calls, and every
// call from plug-in code back into the host (print, input, key callbacks)
// releases it again, so an input dialog never blocks a parse on another thread.
//
// Plug-ins see the system's live objects, not copies: the environment as a
// mapping, the registry as a list of button records that behave as dicts, the
// move and output lists as lists, KIV lists as lists, nodes as objects whose
// fields are attributes.
#pragma once

#include "core/libs/registry.h"

namespace kiv::python {

void install();
// The loader install() installs.
PluginLoader plugin_loader();

}  // namespace kiv::python
