// The shipped plug-ins whose import needs no Python: only an unchanged copy
// is recognised, and what they hold keeps them fit for it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/libs/app_folder.h"
#include "core/libs/registry.h"
#include "plugin_folder.h"
#include "python/shipped_plugin_sources.h"
#include "python/shipped_plugins.h"

namespace fs = std::filesystem;

namespace {

using kiv::test::PluginFolder;

std::string shipped(const std::string& name) {
  return (fs::path(kiv::application_folder()) / "lib" / (name + ".py")).string();
}

std::string read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(PluginFolder, OnlyAnUnchangedShippedCopyIsDeferred) {
  const std::string move = read(shipped("move"));
  ASSERT_FALSE(move.empty());
  const struct {
    const char* what;
    std::string name;
    std::string text;  // written to lib/<name>.py of the working folder
    bool deferred;
  } cases[] = {
      {"the shipped text", "move", move, true},
      {"one byte changed", "move", move.substr(0, move.size() - 1) + "#", false},
      {"a line added", "move", move + "def parse_line(content, line, sm):\n    return None, None\n", false},
      {"cut short", "move", move.substr(0, move.size() / 2), false},
      {"empty", "move", "", false},
      {"another library with the same text", "mover", move, false},
  };
  for (const auto& c : cases) {
    write_lib(c.name, c.text);
    EXPECT_EQ(kiv::python::is_unchanged_deferrable_plugin(c.name, (dir_ / "lib" / (c.name + ".py")).string()),
              c.deferred)
        << c.what;
  }
  EXPECT_TRUE(kiv::python::is_unchanged_deferrable_plugin("move", shipped("move")));
  EXPECT_FALSE(kiv::python::is_unchanged_deferrable_plugin("stars", shipped("stars")));
  EXPECT_FALSE(kiv::python::is_unchanged_deferrable_plugin("move", (dir_ / "lib" / "missing.py").string()));
}

// Registering one at its import is right only while it has no parse_line (a
// line parser must claim lines from the import on) and an execute.
TEST(ShippedPlugins, DeferredOnesHaveOnlyAnExecute) {
  kiv::python::install();
  for (size_t i = 0; i < kiv::python::DEFERRABLE_PLUGIN_COUNT; ++i) {
    const std::string name(kiv::python::DEFERRABLE_PLUGINS[i].name);
    EXPECT_EQ(read(shipped(name)), kiv::python::DEFERRABLE_PLUGINS[i].source) << name;
    ASSERT_TRUE(kiv::load_lib(name)) << name;
    const kiv::LibEntryPtr lib = kiv::get_lib(name);
    EXPECT_TRUE(lib->executor) << name;
    EXPECT_FALSE(lib->parser) << name;
  }
}

}  // namespace
