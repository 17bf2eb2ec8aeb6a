/*
 * Turns the outcomes of a class check into text for the console, JSON and CSV. The functions only
 * read the table they are given and return a string or JSON value, so writing it out is up to the
 * caller. Console lines shorten a path to its file name, while JSON and CSV keep the path as
 * stored.
 */
#include "cli/check_table.h"

#include <algorithm>
#include <filesystem>

namespace kiv::cli {

namespace {

std::string name_of(const std::string& file) { return std::filesystem::path(file).filename().string(); }

// RFC 4180: a cell with a comma, a quote or a line break goes in quotes,
// its quotes doubled.
std::string csv_cell(const std::string& s) {
  if (s.find_first_of(",\"\n\r") == std::string::npos) return s;
  std::string out = "\"";
  // Only quotes are doubled, so a"b comes out as "a""b"; commas and line breaks stay as they are
  // inside the outer quotes.
  for (char c : s) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

std::string csv_row(const std::vector<std::string>& cells) {
  std::string row;
  for (size_t i = 0; i < cells.size(); ++i) row += (i ? "," : "") + csv_cell(cells[i]);
  return row + "\r\n";
}

}  // namespace

std::string program_line(const CheckedProgram& p) {
  // Only the first failed check is named here; the JSON and CSV tables carry them all.
  const lessons::CheckOutcome* failed = p.outcome.first_failure();
  if (!failed) return "✅ " + name_of(p.file);
  return "❌ " + name_of(p.file) + ": " + failed->detail + "（" + failed->check + "）";
}

std::string total_line(const std::vector<CheckedProgram>& table) {
  const auto passed =
      std::count_if(table.begin(), table.end(), [](const CheckedProgram& p) { return p.outcome.passed; });
  return "共 " + std::to_string(table.size()) + " 个程序：" + std::to_string(passed) + " 个通过，" +
         std::to_string(static_cast<long>(table.size()) - passed) + " 个没通过";
}

nlohmann::json table_json(const lessons::Lesson& lesson, const std::vector<CheckedProgram>& table) {
  nlohmann::json results = nlohmann::json::array();
  for (const CheckedProgram& p : table) {
    nlohmann::json checks = nlohmann::json::array();
    for (const lessons::CheckOutcome& c : p.outcome.checks)
      checks.push_back({{"check", c.check}, {"passed", c.passed}, {"detail", c.detail}});
    results.push_back({{"file", p.file}, {"passed", p.outcome.passed}, {"checks", std::move(checks)}});
  }
  return {{"lesson", lesson.title}, {"results", std::move(results)}};
}

std::string table_csv(const lessons::Lesson& lesson, const std::vector<CheckedProgram>& table) {
  // The byte-order mark tells spreadsheet programs the table is UTF-8.
  std::string out = "\xEF\xBB\xBF";
  std::vector<std::string> header{"文件", "通过"};
  for (const lessons::Check& c : lesson.checks) header.push_back(c.text);
  out += csv_row(header);
  for (const CheckedProgram& p : table) {
    std::vector<std::string> row{p.file, p.outcome.passed ? "是" : "否"};
    // Cells match the header by position alone, so an outcome must list its checks in the order of
    // lesson.checks.
    for (const lessons::CheckOutcome& c : p.outcome.checks) row.push_back(c.passed ? "✅" : "❌ " + c.detail);
    out += csv_row(row);
  }
  return out;
}

}  // namespace kiv::cli
