/*
 * Loads a program file in steps, each of which can end with its own reason: the path must exist
 * and not be a folder, the bytes must be readable and then valid UTF-8. Line ends are unified
 * last.
 */
#include "cli/source_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "core/model/text.h"

namespace kiv::cli {

namespace fs = std::filesystem;

SourceFile read_program(const std::string& path) {
  std::error_code ec;
  // The overload with an error code does not throw; a failed lookup ends in the "not found" reason
  // below.
  fs::file_status st = fs::status(path, ec);
  if (!fs::exists(st)) return {std::nullopt, "找不到文件: " + path};
  if (fs::is_directory(st)) return {std::nullopt, path + " 是文件夹，不是程序文件"};

  std::ifstream in(path, std::ios::binary);
  if (!in) return {std::nullopt, "无法读取 " + path + ": " + std::strerror(errno)};
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return {std::nullopt, "无法读取 " + path + ": " + std::strerror(errno)};

  if (!text::is_valid_utf8(bytes)) return {std::nullopt, path + " 不是有效的 UTF-8 文本"};
  return {normalize_line_ends(bytes), {}};
}

std::string normalize_line_ends(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    char c = bytes[i];
    if (c != '\r') {
      out.push_back(c);
      continue;
    }
    out.push_back('\n');
    // Skips the line feed of a CR LF pair, so "a\r\nb\rc" gives "a\nb\nc".
    if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
  }
  return out;
}

}  // namespace kiv::cli
