/*
 * Finds the program files that the command line names and loads each as UTF-8 text with uniform
 * line feeds. program_paths expands folders first; read_program then loads one path and reports a
 * failure as a reason in the result.
 */
#include "cli/source_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "core/libs/file_bytes.h"
#include "core/model/gb18030.h"
#include "core/model/text.h"

namespace kiv::cli {

namespace fs = std::filesystem;

SourceFile read_program(const std::string& path) {
  std::error_code ec;
  fs::file_status st = fs::status(path, ec);
  if (!fs::exists(st)) return {std::nullopt, "找不到文件: " + path, {}};
  if (fs::is_directory(st)) return {std::nullopt, path + " 是文件夹，里面没有 .ikv 程序", {}};

  std::optional<std::string> bytes_read = read_file_bytes(path);
  if (!bytes_read) return {std::nullopt, "无法读取 " + path + ": " + std::strerror(errno), {}};
  const std::string& bytes = *bytes_read;

  // UTF-8 must be tried first: many UTF-8 texts are also well-formed GB18030 and would decode to
  // other characters without an error.
  if (text::is_valid_utf8(bytes)) return {normalize_line_ends(bytes), {}, {}};
  if (std::optional<std::string> gbk = text::decode_gb18030(bytes))
    return {normalize_line_ends(*gbk), {}, path + " 不是 UTF-8 文本，已按 GBK 读入"};
  return {std::nullopt, path + " 不是有效的 UTF-8 文本，也不是 GBK 文本", {}};
}

std::vector<std::string> program_paths(const std::vector<std::string>& paths) {
  std::vector<std::string> out;
  for (const std::string& p : paths) {
    std::error_code ec;
    if (!fs::is_directory(p, ec)) {
      out.push_back(p);
      continue;
    }
    std::vector<fs::path> found;
    // Subfolders are not searched, and the extension must match in exact case. The iterator's
    // order is unspecified, hence the sort below.
    for (const fs::directory_entry& e : fs::directory_iterator(p, ec))
      if (e.path().extension() == ".ikv" && !e.is_directory(ec)) found.push_back(e.path());
    std::sort(found.begin(), found.end());
    // A folder without programs stays, to be reported as one.
    if (found.empty()) out.push_back(p);
    for (const fs::path& f : found) out.push_back(f.string());
  }
  return out;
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
    // The carriage return itself yields the line feed, and a line feed right after it is dropped:
    // "a\r\nb\rc" becomes "a\nb\nc".
    out.push_back('\n');
    if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
  }
  return out;
}

}  // namespace kiv::cli
