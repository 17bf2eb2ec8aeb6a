// A whole file's bytes, read through C stdio: a C++ file stream would build
// the locale tables on first use, which a short console run pays for nothing.
#pragma once

#include <optional>
#include <string>

namespace kiv {

// Nothing when the file cannot be opened or a read fails (errno says why).
std::optional<std::string> read_file_bytes(const std::string& path);

}  // namespace kiv
