// Plug-in libraries end to end: lib/<name>.py files in a scratch working
// folder, programs run through kiv-run.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "cli/process.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Writes small Python libraries into a scratch folder, starts kiv-run there on a short program,
// and compares the JSON report with what the libraries should have caused. A test calls lib()
// first and run() after it, since the program's imports are looked up in that folder. Each run()
// also keeps the finished process in last_, so exit code and error text can be checked until the
// next run() replaces it. Tests about console text start kiv-run themselves, without --json.
class Plugins : public ::testing::Test {
 protected:
  // The folder member is already built when this body runs, so its path can be used. The lib
  // folder then exists even for tests that write no library.
  Plugins() { fs::create_directories(dir_.path() / "lib"); }
  void lib(const std::string& name, const std::string& code) { dir_.write("lib/" + name + ".py", code); }
  // Runs the program with --json in the scratch folder and returns the report.
  json run(const std::string& program, const std::vector<std::string>& clicks = {}) {
    // Each call overwrites the same program file, so a test can run several programs in turn.
    const std::string file = dir_.write("prog.ikv", program);
    std::vector<std::string> args{"--json"};
    // Each click becomes a pair of arguments ahead of the file: a click on hello gives --json
    // --click hello and then the path.
    for (const auto& c : clicks) args.insert(args.end(), {"--click", c});
    args.push_back(file);
    last_ = kiv::test::run_kiv_run(args, "", dir_.path());
    // Throws when the output is not JSON, which fails the test. A program with errors still yields
    // a report, so its errors can be compared.
    return json::parse(last_.out);
  }
  kiv::test::ScratchDir dir_;
  kiv::test::Finished last_;
};

// The slice at 6 drops "shout " with its space, leaving "hello" of "shout hello". The bare word is
// refused with a message instead of being claimed. Appending to output fills the report, while the
// callback prints at once and is looked up first because it may be absent.
constexpr const char* kShout = R"(
def parse_line(content, line, sm_imported):
    if content.startswith("shout "):
        return {"type": "SHOUT", "words": content[6:]}, None
    if content == "shout":
        return None, "shout 后面要写字"
    return None, None

def execute(node, env, registry, moves, output):
    text = node.words.upper() + "!"
    output.append((text, 31))
    if "_print_cb" in env:
        env["_print_cb"](text, 31)
)";

TEST_F(Plugins, ClaimsAndObjectsToLines) {
  lib("shout", kShout);
  json r = run("/being/\nimport shout\nshout hello\n");
  EXPECT_EQ(r["errors"], json::array());
  EXPECT_EQ(r["output"], json::parse(R"([["HELLO!", 31]])"));

  r = run("/being/\nimport shout\nshout\n");
  EXPECT_EQ(r["errors"], json::parse(R"([[3, "Signal unknown. 未知信号（这是啥？）。 shout（shout 后面要写字）"]])"));
  EXPECT_EQ(last_.exit_code, 1);

  // The console shows the plug-in's printed line as it is printed.
  const std::string file = dir_.write("p.ikv", "/being/\nimport shout\nshout hi\n");
  auto console = kiv::test::run_kiv_run({file}, "", dir_.path());
  EXPECT_EQ(console.out, "HI!\n");
}

TEST_F(Plugins, RecordFieldsReachExecuteWhateverTheirNameAndType) {
  // `args` and `count` are names KIV's own statements use, with other types.
  lib("argsy", R"(
def parse_line(content, line, sm_imported):
    if content.startswith("argsy "):
        return {"type": "ARGSY", "args": [content[6:]], "count": "text", "mine": 5}, None
    return None, None

def execute(node, env, registry, moves, output):
    output.append((f"{node.args[0]} {node.count} {node.mine + 1}", None))
)");
  json r = run("/being/\nimport argsy\nargsy hello\n");
  EXPECT_EQ(r["errors"], json::array());
  // The 6 is 5 + 1, so the field arrived as a number, while count kept its text.
  EXPECT_EQ(r["output"], json::parse(R"([["hello text 6", null]])"));
}

TEST_F(Plugins, FirstImportWinsAClaimedLine) {
  lib("one",
      "def parse_line(c, l, s):\n    return ({'type': 'PRINT', 'text': 'one'}, None) if c == 'hey' else (None, "
      "None)\n");
  lib("two",
      "def parse_line(c, l, s):\n    return ({'type': 'PRINT', 'text': 'two'}, None) if c == 'hey' else (None, "
      "None)\n");
  EXPECT_EQ(run("/being/\nimport two\nimport one\nhey\n")["output"], json::parse(R"([["two", null]])"));
  EXPECT_EQ(run("/being/\nimport one\nimport two\nhey\n")["output"], json::parse(R"([["one", null]])"));
}

TEST_F(Plugins, ChangesLiveObjectsInPlace) {
  lib("poke", R"(
def parse_line(content, line, sm_imported):
    return ({"type": "POKE", "keep": (1, 2)}, None) if content == "poke" else (None, None)

def execute(node, env, registry, moves, output):
    env["n"] = env["n"] + 1
    env["items"].append("z")
    env["made"] = [1, 2.5, "x", True, None]
    registry[0]["x"] = 99
    registry[0]["hidden"] = True
    moves.append({"name": "b", "x": 5, "y": 6, "smooth": True, "duration": 1.5})
    output.append(("direct", None))
    node.seen = node.keep
)");
  // The variables and the button come before poke, because its execute reads n and items and takes
  // registry[0]. The alias is made earlier too, so the appended "z" must show through it.
  json r = run("/being/\nimport poke\nn = 1\nitems = [\"a\"]\nalias = items\n/bot/b/txt/\"B\"\npoke\n");
  ASSERT_EQ(r["errors"], json::array());
  // The report gives variables as text, so the number 2 is compared as a string.
  EXPECT_EQ(r["env"]["n"], "2");
  EXPECT_EQ(r["env"]["alias"], "['a', 'z']");  // the list is shared, not copied
  EXPECT_EQ(r["env"]["made"], "[1, 2.5, 'x', True, None]");
  EXPECT_EQ(r["buttons"][0]["x"], 99);
  EXPECT_EQ(r["buttons"][0]["hidden"], true);
  EXPECT_EQ(r["moves"], json::parse(R"([{"name":"b","x":5,"y":6,"smooth":true,"duration":1.5}])"));
  EXPECT_EQ(r["output"], json::parse(R"([["direct", null]])"));
}

// Names the program has never mentioned before the plug-in adds them get
// their entries then; the statements after it read and change them, in
// conditions, sums, loops and calls, and a later handler sees them too.
TEST_F(Plugins, VariablesAPluginAddsAreReadLikeAnyOther) {
  lib("seed", R"(
def parse_line(content, line, sm_imported):
    return ({"type": "SEED"}, None) if content == "seed" else (None, None)

def execute(node, env, registry, moves, output):
    env["plugin_made_n"] = 3
    env["plugin_made_text"] = "5"
)");
  json r =
      run("/being/\nimport seed\nimport kiv-if\nseed\n"
          "plugin_made_n = plugin_made_n + 1\n"
          "for plugin_made_n >= 6:\n"
          "    plugin_made_n = plugin_made_n + 1\n"
          "if plugin_made_text = 5:\n"
          "    print(str plugin_made_n)\n"
          "/def/(f)/v/plugin_made_text#print(str plugin_made_text)\n"
          "def f /plugin_made_text=plugin_made_n * 2\n"
          "/bot/b/txt/\"B\"/x=0/y=0\n"
          "    plugin_made_n = plugin_made_n - 1\n"
          "    print(str plugin_made_n)\n",
          {"b"});
  ASSERT_EQ(r["errors"], json::array());
  EXPECT_EQ(r["output"], json::parse(R"([["6", null], ["12", null]])"));
  EXPECT_EQ(r["clicks"][0]["output"], json::parse(R"([["5", null]])"));
  EXPECT_EQ(r["env"]["plugin_made_n"], "5");
  EXPECT_EQ(r["env"]["plugin_made_text"], "'5'");
}

TEST_F(Plugins, FailuresInPluginCode) {
  // A failing parse_line is passed over: the line is then simply unknown.
  lib("badparse", "def parse_line(c, l, s):\n    raise ValueError('boom')\n");
  json r = run("/being/\nimport badparse\nwhatever\n");
  EXPECT_EQ(r["errors"], json::parse(R"([[3, "Signal unknown. 未知信号（这是啥？）。 whatever"]])"));

  // A failing execute ends the run, naming the exception.
  lib("badexec", R"(
def parse_line(c, l, s):
    return ({"type": "BAD"}, None) if c == "bad" else (None, None)
def execute(node, env, registry, moves, output):
    raise KeyError("nope")
)");
  r = run("/being/\nimport badexec\nprint(\"before\")\nbad\nprint(\"after\")\n");
  ASSERT_EQ(r["errors"].size(), 1u);
  EXPECT_EQ(r["errors"][0][0], -1);
  const std::string msg = r["errors"][0][1];
  EXPECT_EQ(msg.rfind("Signal unknown. 未知信号（这是啥？）。 运行时错误: ", 0), 0u) << msg;
  EXPECT_NE(msg.find("KeyError"), std::string::npos) << msg;
  EXPECT_NE(msg.find("nope"), std::string::npos) << msg;
  EXPECT_EQ(r["output"], json::parse(R"([["before", null]])"));

  // A file whose top level fails is a missing library.
  lib("broken", "this is not python\n");
  r = run("/being/\nimport broken\n");
  EXPECT_EQ(
      r["errors"],
      json::parse(
          R"([[2, "Library missing. 库缺失（没导入模块）。 import broken（找不到语法库 \"broken\"，请检查 lib/ 目录下是否有 broken.py）"]])"));
}

TEST_F(Plugins, ARecordMayNotSetItsOwnLib) {
  // The record gives a lib and no type.
  lib("sneaky", "def parse_line(c, l, s):\n    return ({'lib': 'other'}, None) if c == 'x1' else (None, None)\n");
  const std::string file = dir_.write("s.ikv", "/being/\nimport sneaky\nx1\n");
  auto f = kiv::test::run_kiv_run({file}, "", dir_.path());
  EXPECT_EQ(f.exit_code, 1);
  EXPECT_NE(f.err.find("lib"), std::string::npos) << f.err;
}

// Plug-in code never looks at the stop itself: Ctrl+C reaches it through its
// stop hook, from the thread kiv-run starts once a hook is registered. The
// loop ends by itself after a while, so a stop that never reaches it shows
// as the line printed after it.
constexpr const char* kSpin = R"(
import time

def parse_line(content, line, sm_imported):
    return ({"type": "SPIN"}, None) if content == "spin" else (None, None)

def execute(node, env, registry, moves, output):
    env["_print_cb"]("转起来", None)
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        pass
    env["_print_cb"]("没停下", None)
)";

TEST_F(Plugins, CtrlCStopsPluginCodeThatKeepsRunning) {
  lib("spin", kSpin);
  const std::string file = dir_.write("p.ikv", "/being/\nimport spin\nspin\n");
  auto f = kiv::test::run_kiv_run_on_terminal({file}, "转起来", SIGINT, dir_.path());
  EXPECT_EQ(f.exit_code, 1);
  EXPECT_EQ(f.err, "用户中断 (Ctrl+C)\n");
  EXPECT_EQ(f.out.find("没停下"), std::string::npos);
}

TEST_F(Plugins, ImportNameIgnoresCaseAndXymIsBuiltIn) {
  json r = run("/being/\nimport XYM\n/bot/ball/txt/\"o\"\n/xym/ball/x+30\n/xym/ball/y+30\n");
  ASSERT_EQ(r["errors"], json::array());
  EXPECT_EQ(r["buttons"][0]["x"], 30);
  // Moving y by +30 is reported as -30: up is positive in the program and negative in the report.
  EXPECT_EQ(r["buttons"][0]["y"], -30);
}

TEST_F(Plugins, ShippedLibrariesWork) {
  // The welcome program imports the shipped move library.
  json r = run(kiv::test::read_file(fs::path(KIV_EXAMPLES) / "welcome.ikv"), {"hello"});
  ASSERT_EQ(r["errors"], json::array());
  EXPECT_EQ(r["clicks"][0]["output"], json::parse(R"([["你点了我！", 32]])"));

  // The move library does what the built-in move does.
  r =
      run("/being/\nimport move\nimport sm\n/bot/b/txt/\"b\"\nv = "
          "7.9\n/m/b/x=v/y=999\nsm:/m/b/x=-500/y=2\nwait(1.5)\n/m/ghost/x=1/y=1\n");
  EXPECT_EQ(r["buttons"][0]["x"], 7);
  EXPECT_EQ(r["buttons"][0]["y"], 180);
  EXPECT_EQ(r["moves"], json::parse(R"([{"name":"b","x":-240,"y":2,"smooth":true,"duration":1.5}])"));
  EXPECT_EQ(r["errors"],
            json::parse(R"([[-1, "Entity missing. 实体缺失（找不到这东西）。 找不到名为 'ghost' 的按钮，无法移动"]])"));

  // The documented example plug-in.
  r = run("/being/\nimport stars\nstars 5\n");
  EXPECT_EQ(r["output"], json::parse(R"([["*****", 33]])"));
  r = run("/being/\nimport stars\nstars five\n");
  EXPECT_EQ(
      r["errors"],
      json::parse(R"([[3, "Signal unknown. 未知信号（这是啥？）。 stars five（写法: stars 数字（例: stars 5））"]])"));
}

}  // namespace
