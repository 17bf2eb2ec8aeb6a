// The table of a class check: one row per program, as the console, JSON and
// CSV show it.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/lessons/lesson.h"
#include "core/lessons/lesson_check.h"

namespace kiv::cli {

struct CheckedProgram {
  std::string file;  // the path as given or found in its folder
  lessons::ProgramOutcome outcome;
};

// "✅ name" or "❌ name: why (the check)".
std::string program_line(const CheckedProgram& p);
// "共 N 个程序：P 个通过，F 个没通过".
std::string total_line(const std::vector<CheckedProgram>& table);
nlohmann::json table_json(const lessons::Lesson& lesson, const std::vector<CheckedProgram>& table);
// A header row, then a row per program: file, passed, and a cell per check.
std::string table_csv(const lessons::Lesson& lesson, const std::vector<CheckedProgram>& table);

}  // namespace kiv::cli
