#include "cli/class_check.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>

#include "cli/check_table.h"
#include "cli/say.h"
#include "cli/source_file.h"

namespace kiv::cli {

namespace {

// Programs mostly wait (for glides, for the time limit of an endless loop)
// rather than compute: a class runs well with more threads than cores.
constexpr unsigned kMinWorkers = 8;

// A program that cannot be read fails every check, saying why.
lessons::ProgramOutcome unreadable(const lessons::Lesson& lesson, const std::string& reason) {
  lessons::ProgramOutcome out;
  for (const lessons::Check& c : lesson.checks) out.checks.push_back({c.text, false, reason});
  return out;
}

CheckedProgram check_file(const lessons::Lesson& lesson, const std::string& file) {
  SourceFile source = read_program(file);
  if (!source.text) return {file, unreadable(lesson, source.reason)};
  if (!source.notice.empty()) say(stderr, "kiv-run: " + source.notice + "\n");
  return {file, lessons::check_program(lesson, *source.text)};
}

std::vector<CheckedProgram> check_all(const lessons::Lesson& lesson, const std::vector<std::string>& files) {
  std::vector<CheckedProgram> table(files.size());
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < files.size(); i = next++) table[i] = check_file(lesson, files[i]);
  };
  const unsigned workers = std::min<unsigned>(static_cast<unsigned>(files.size()),
                                              std::max(kMinWorkers, std::thread::hardware_concurrency()));
  {
    std::vector<std::jthread> pool;
    for (unsigned w = 0; w < workers; ++w) pool.emplace_back(work);
  }  // joined
  return table;
}

std::optional<lessons::Lesson> read_lesson(const std::string& path) {
  SourceFile source = read_program(path);
  if (!source.text) {
    say(stderr, "kiv-run: " + source.reason + "\n");
    return std::nullopt;
  }
  lessons::ParsedLesson parsed = lessons::parse_lesson(*source.text);
  for (const lessons::LessonProblem& p : parsed.problems) say(stderr, "kiv-run: " + path + ": " + p.describe() + "\n");
  return std::move(parsed.lesson);
}

bool write_csv(const std::string& path, const std::string& table) {
  // C stdio, as for everything else the runner writes: a file stream would
  // build the C++ locale tables for this one file.
  if (std::FILE* out = std::fopen(path.c_str(), "wb")) {
    const bool written = std::fwrite(table.data(), 1, table.size(), out) == table.size();
    if (std::fclose(out) == 0 && written) return true;
  }
  say(stderr, "kiv-run: 无法写入 " + path + "\n");
  return false;
}

}  // namespace

int check_class(const Options& options, const std::vector<std::string>& programs) {
  std::optional<lessons::Lesson> lesson = read_lesson(*options.lesson);
  if (!lesson) return kExitUnreadable;
  const std::vector<CheckedProgram> table = check_all(*lesson, programs);
  if (options.json) {
    say(stdout, table_json(*lesson, table).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
  } else {
    for (const CheckedProgram& p : table) say(stdout, program_line(p) + "\n");
    say(stdout, total_line(table) + "\n");
  }
  if (options.csv && !write_csv(*options.csv, table_csv(*lesson, table))) return kExitUnreadable;
  const bool all = std::all_of(table.begin(), table.end(), [](const CheckedProgram& p) { return p.outcome.passed; });
  return all ? 0 : 1;
}

}  // namespace kiv::cli
