// Where the application's own files are: shipped plug-ins (lib/), examples
// and documents. An installed program finds them in <prefix>/share/kiv beside
// its bin/ folder; a program run from its build tree uses the source tree.
#pragma once

#include <string>

namespace kiv {

std::string application_folder();
// The installed data folder <prefix>/share/kiv when the program runs
// installed, else "". It belongs to the package: nothing is written there.
std::string installed_data_folder();
// The folder of the running executable ("" when unknown).
std::string executable_folder();

}  // namespace kiv
