// Golden programs: every tests/programs/NAME.ikv runs with kiv-run, and its
// standard output and standard error must equal NAME.out and NAME.err (both
// optional, empty when absent); NAME.in, when present, is its standard input.
// The exit status follows: 1 when diagnostics are expected, else 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "process.h"

namespace kiv::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> golden_programs() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(KIV_TEST_PROGRAMS))
    if (e.path().extension() == ".ikv") names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string beside(const std::string& name, const char* ext) {
  fs::path p = fs::path(KIV_TEST_PROGRAMS) / (name + ext);
  return fs::exists(p) ? read_file(p) : std::string();
}

class CliGolden : public testing::TestWithParam<std::string> {};

TEST_P(CliGolden, MatchesExpectedOutput) {
  const std::string& name = GetParam();
  const std::string expected_err = beside(name, ".err");
  Finished f = run_kiv_run({(fs::path(KIV_TEST_PROGRAMS) / (name + ".ikv")).string()}, beside(name, ".in"));
  EXPECT_EQ(f.out, beside(name, ".out"));
  EXPECT_EQ(f.err, expected_err);
  EXPECT_EQ(f.exit_code, expected_err.empty() ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Programs, CliGolden, testing::ValuesIn(golden_programs()),
                         [](const testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace
}  // namespace kiv::test
