#include "core/libs/app_folder.h"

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

std::string application_folder() {
  static const std::string folder = [] {
    std::error_code ec;
    const std::string exe = executable_folder();
    if (!exe.empty()) {
      const fs::path installed = fs::path(exe).parent_path() / "share" / "kiv";
      if (fs::is_directory(installed / "lib", ec)) return fs::weakly_canonical(installed, ec).string();
    }
    return std::string(KIV_APP_DIR);
  }();
  return folder;
}

}  // namespace kiv
