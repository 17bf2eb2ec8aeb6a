/*
 * Reads a file in 16 KiB chunks into one string, whole or not at all.
 */
#include "core/libs/file_bytes.h"

#include <cstdio>
#include <memory>

namespace kiv {

namespace {

struct CloseFile {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

std::optional<std::string> read_file_bytes(const std::string& path) {
  const std::unique_ptr<std::FILE, CloseFile> file(std::fopen(path.c_str(), "rb"));
  if (!file) return std::nullopt;
  std::string bytes;
  char chunk[1 << 14];
  size_t n = 0;
  while ((n = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) bytes.append(chunk, n);
  // fread returns 0 at the end and on an error alike; ferror tells a broken read from a complete
  // one.
  if (std::ferror(file.get())) return std::nullopt;
  return bytes;
}

}  // namespace kiv
