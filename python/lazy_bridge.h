// The plug-in bridge as the programs use it: the bridge itself, and with it
// the Python runtime, is a module (libkiv_python.so) loaded on the first
// plug-in import, so that a program without plug-ins, and the IDE until its
// program imports one, neither loads nor pays for either.
#pragma once

namespace kiv::python {

// Makes the module's loader the core's plug-in loader, loading the module
// when a plug-in is first imported.
void install_on_demand();

}  // namespace kiv::python
