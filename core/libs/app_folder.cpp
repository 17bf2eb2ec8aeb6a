/*
 * Finds the application's files and modules from where the executable lies. An executable in
 * /opt/k/bin looks for /opt/k/share/kiv; if that folder has a lib folder inside, the program
 * counts as installed, which decides both the data folder and whether the build path is tried.
 */
#include "core/libs/app_folder.h"

#include <dlfcn.h>

#include <filesystem>

#ifndef KIV_APP_DIR
#define KIV_APP_DIR "."
#endif

namespace kiv {

namespace fs = std::filesystem;

std::string executable_folder() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.parent_path().string();
}

std::string installed_data_folder() {
  // Worked out once, on the first call; later changes on disk go unnoticed.
  static const std::string folder = [] {
    std::error_code ec;
    const std::string exe = executable_folder();
    if (exe.empty()) return std::string();
    const fs::path installed = fs::path(exe).parent_path() / "share" / "kiv";
    return fs::is_directory(installed / "lib", ec) ? fs::weakly_canonical(installed, ec).string() : std::string();
  }();
  return folder;
}

std::vector<std::string> module_candidates(const std::string& name, const char* build_path) {
  const std::string exe = executable_folder();
  std::vector<std::string> paths;
  if (!exe.empty()) {
    paths.push_back(exe + "/../lib/kiv/" + name);
    paths.push_back(exe + "/" + name);
  }
  if (build_path && installed_data_folder().empty()) paths.emplace_back(build_path);
  return paths;
}

void* load_module_entry(const std::string& name, const char* build_path, const char* entry, bool global,
                        std::string& failures) {
  for (const std::string& path : module_candidates(name, build_path)) {
    // RTLD_NOW makes unresolved functions fail here, where the next candidate can still be tried,
    // instead of at a later call.
    void* handle = dlopen(path.c_str(), RTLD_NOW | (global ? RTLD_GLOBAL : RTLD_LOCAL));
    if (!handle) {
      if (const char* why = dlerror()) failures += std::string("\n  ") + why;
      continue;
    }
    // The handle stays open on success, or the returned pointer would dangle.
    if (void* symbol = dlsym(handle, entry)) return symbol;
    dlclose(handle);
  }
  return nullptr;
}

std::string application_folder() {
  const std::string installed = installed_data_folder();
  return installed.empty() ? std::string(KIV_APP_DIR) : installed;
}

}  // namespace kiv
