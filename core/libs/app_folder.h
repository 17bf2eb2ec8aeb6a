// Where the application's own files are: shipped plug-ins (lib/), examples
// and documents. An installed program finds them in <prefix>/share/kiv beside
// its bin/ folder; a program run from its build tree uses the source tree.
#pragma once

#include <string>
#include <vector>

namespace kiv {

std::string application_folder();
// The installed data folder <prefix>/share/kiv when the program runs
// installed, else "". It belongs to the package: nothing is written there.
std::string installed_data_folder();
// The folder of the running executable ("" when unknown).
std::string executable_folder();
// Where a module of ours that is loaded on first use (the plug-in bridge,
// the picture decoder) may be, in the order to try: an installed program's
// lib/kiv, the executable's own folder, and, for a program run from its
// build tree only, `build_path` (may be null). An installed program never
// loads from a build folder that someone else could create on its machine.
std::vector<std::string> module_candidates(const std::string& name, const char* build_path);
// The entry point `entry` of the first of those candidates that loads and
// has it; that module stays loaded for the life of the process. Null when
// none does, with the reasons appended to `failures`, one indented line
// each. `global` lets modules loaded later find this one's symbols.
void* load_module_entry(const std::string& name, const char* build_path, const char* entry, bool global,
                        std::string& failures);

}  // namespace kiv
