// Where the application's own files are: shipped plug-ins (lib/), examples
// and documents. An installed program finds them in <prefix>/share/kiv beside
// its bin/ folder; a program run from its build tree uses the source tree.
#pragma once

#include <string>

namespace kiv {

std::string application_folder();
// The folder of the running executable ("" when unknown).
std::string executable_folder();

}  // namespace kiv
