// Every program in examples/ must run cleanly: no diagnostics, and no error
// from the click handlers a learner would try.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>

#include "process.h"

namespace kiv::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::vector<std::string> example_names() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(KIV_EXAMPLES))
    if (e.path().extension() == ".ikv") names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Every guess from 1 to 100 in turn: the guessing game must end on its own.
std::string every_guess() {
  std::string s;
  for (int i = 1; i <= 100; ++i) s += std::to_string(i) + "\n";
  return s;
}

struct Session {
  std::string input;
  std::vector<std::string> clicks;
};

Session session_for(const std::string& name) {
  static const std::map<std::string, Session> sessions = {
      {"guess", {every_guess(), {}}},
      {"button_click", {"", {"hello", "hello"}}},
      {"welcome", {"", {"hello"}}},
      {"catch_star", {"", {"star", "star", "star", "star", "star", "star"}}},
      {"rock_paper", {"", {"rock", "scissors", "paper", "rock"}}},
      {"hide_seek", {"", {"hide", "show"}}},
  };
  auto it = sessions.find(name);
  return it == sessions.end() ? Session{} : it->second;
}

class CliExamples : public testing::TestWithParam<std::string> {};

TEST_P(CliExamples, RunsCleanly) {
  const Session s = session_for(GetParam());
  std::vector<std::string> args{"--json"};
  for (const std::string& n : s.clicks) args.insert(args.end(), {"--click", n});
  args.push_back((fs::path(KIV_EXAMPLES) / (GetParam() + ".ikv")).string());
  Finished f = run_kiv_run(args, s.input);
  json j = json::parse(f.out, nullptr, false);
  ASSERT_FALSE(j.is_discarded()) << f.out << f.err;
  EXPECT_EQ(j["errors"], json::array());
  EXPECT_EQ(f.exit_code, 0);
  ASSERT_EQ(j["clicks"].size(), s.clicks.size());
  for (const json& c : j["clicks"]) {
    EXPECT_FALSE(c.contains("no_handler")) << c;
    EXPECT_EQ(c.value("error", json()), json()) << c;
  }
}

// A learner who cancels the input dialog answers "": every example that
// asks must take that in its stride, not fail on it (and, for the guessing
// game, not name the secret number in the failure). At the end of the input
// the console answers "" as well.
TEST(CliExamplesAskingForInput, EmptyAnswerEndsCleanly) {
  int asking = 0;
  for (const std::string& name : example_names()) {
    const fs::path file = fs::path(KIV_EXAMPLES) / (name + ".ikv");
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (text.find("input(") == std::string::npos) continue;
    ++asking;
    for (const std::string answers : {"\n", ""}) {
      SCOPED_TRACE(name + (answers.empty() ? " at the end of the input" : " with an empty line"));
      Finished f = run_kiv_run({"--json", file.string()}, answers);
      json j = json::parse(f.out, nullptr, false);
      ASSERT_FALSE(j.is_discarded()) << f.out << f.err;
      EXPECT_EQ(j["errors"], json::array());
      EXPECT_EQ(f.exit_code, 0);
    }
  }
  EXPECT_GT(asking, 0) << "the guessing game asks for input";
}

// The gallery offers a dozen examples at least, two small games among them.
TEST(CliExamples, TheGalleryHasADozenIncludingTwoGames) {
  int games = 0;
  for (const std::string& name : example_names()) {
    std::ifstream in(fs::path(KIV_EXAMPLES) / (name + ".ikv"));
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (text.find("^ 小游戏") != std::string::npos) ++games;
  }
  EXPECT_GE(example_names().size(), 12u);
  EXPECT_GE(games, 2);
}

INSTANTIATE_TEST_SUITE_P(Examples, CliExamples, testing::ValuesIn(example_names()),
                         [](const testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace
}  // namespace kiv::test
