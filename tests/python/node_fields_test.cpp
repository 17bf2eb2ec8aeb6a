// Node fields seen from a plug-in: every field name, given in a claimed
// record or set on the node, reads back in execute as the value given.
#include <gtest/gtest.h>

#include <set>

#include "core/interp/run.h"
#include "core/model/fields.h"
#include "plugin_folder.h"

namespace {

using kiv::test::PluginFolder;

// `rt NAME I` claims a record whose field NAME holds PROBES[I]. Its execute
// checks that value, then sets the field to every probe in turn and reads it
// back; it prints one line per mismatch.
constexpr const char* kRoundTrip = R"(
import collections.abc

class Mine:
    pass

PROBES = ["text", 7, True, 2.5, None, [1, "a"], ["p", "q"], [{"lit": "a"}, {"ref": "v"}],
          {"a": "1"}, (1, 2), Mine(), 2**70, 0, False, "", []]

def parse_line(content, line, sm_imported):
    parts = content.split()
    if len(parts) != 3 or parts[0] != "rt":
        return None, None
    return {"type": "RT", parts[1]: PROBES[int(parts[2])], "field": parts[1], "probe": int(parts[2])}, None

def same(got, want):
    if isinstance(want, list):
        return isinstance(got, collections.abc.MutableSequence) and got == want
    if type(want) in (bool, int, float, str):
        return type(got) is type(want) and got == want
    return got is want

def check(node, name, want, how, output):
    try:
        got = getattr(node, name)
    except AttributeError as e:
        output.append((f"{name} {how}: {e}", None))
        return
    if not same(got, want):
        output.append((f"{name} {how}: {got!r} for {want!r}", None))

def execute(node, env, registry, moves, output):
    name, i = node.field, node.probe
    check(node, name, PROBES[i], f"record {i}", output)
    if name not in dir(node):
        output.append((f"{name} record {i}: not listed", None))
    for j, want in enumerate(PROBES):
        setattr(node, name, want)
        check(node, name, want, f"set {j}", output)
    # A list reads back as the field's own list, not a copy.
    setattr(node, name, ["p"])
    getattr(node, name).append("z")
    check(node, name, ["p", "z"], "shared list", output)
    env["checked"] = env.get("checked", 0) + 1
)";

constexpr int kProbes = 16;

std::string printed(const kiv::RunResult& r) {
  std::string out;
  for (const auto& e : *r.output) out += e.text + "\n";
  return out;
}

TEST_F(PluginFolder, EveryFieldReadsBackAsGiven) {
  write_lib("roundtrip", kRoundTrip);
  // Every name of the field table, and names of the plug-in's own; `lib` is
  // KIV's to set.
  std::set<std::string> names = {"mine", "count_n", "_private", "Text"};
  for (const kiv::FieldDesc& d : kiv::field_table())
    if (d.name != "lib") names.emplace(d.name);
  std::string program = "/being/\nimport roundtrip\n";
  int lines = 0;
  for (const std::string& name : names)
    for (int i = 0; i < kProbes; ++i, ++lines) program += "rt " + name + " " + std::to_string(i) + "\n";

  kiv::RunResult r = kiv::run_kiv(program);
  ASSERT_TRUE(r.errors.empty()) << r.errors[0].message;
  EXPECT_EQ(printed(r), "");
  kiv::Value checked;
  ASSERT_TRUE(r.env->get("checked", checked));
  EXPECT_EQ(checked.as_int(), lines);
}

TEST_F(PluginFolder, NodeListsBecomeTheStatementsOwn) {
  write_lib("grafts", R"(
import _kiv

KEPT = []

def parse_line(content, line, sm_imported):
    return ({"type": content.upper()}, None) if content in ("keep", "graft") else (None, None)

def execute(node, env, registry, moves, output):
    if node.type == "KEEP":
        KEPT.append(node)
        return None
    kept = KEPT[-1]
    node.touch = [kept]
    assert isinstance(node.touch, _kiv.NodeList) and node.touch[0] == kept, node.touch
    node.body = node.touch
    node.touch.append(kept)
    assert len(node.body) == 2, "body shares the list given"
    node.else_body = (kept,)
    assert list(node.else_body) == [kept], node.else_body
    node.touch = None
    assert node.touch is None and "touch" in dir(node)
    return None
)");
  kiv::RunResult r = kiv::run_kiv("/being/\nimport grafts\nkeep\ngraft\n");
  EXPECT_TRUE(r.errors.empty()) << r.errors[0].message;
}

}  // namespace
