// Stage object and move records seen from a plug-in: the keys in their
// order, each field's type on reading, what each field takes and refuses,
// keys of the plug-in's own, and records made from dicts.
#include <gtest/gtest.h>

#include "core/interp/run.h"
#include "plugin_folder.h"

namespace {

using kiv::test::PluginFolder;

// `probe` prints one line per check: the keys, the types read, then for each
// (key, value) what reading back gives after the write, or the error's type.
constexpr const char* kProbe = R"(
class Mine:
    pass

MINE = Mine()

WRITES = [("name", "n2"), ("name", 5), ("text_kind", None), ("x", 2.5), ("x", True), ("y", "up"),
          ("color", 33), ("color", 2.5), ("image", "a.png"), ("image", None), ("image", 3),
          ("hidden", "yes"), ("clickable", 0), ("body", 7), ("mine", MINE)]

def parse_line(content, line, sm_imported):
    return ({"type": "PROBE"}, None) if content == "probe" else (None, None)

def execute(node, env, registry, moves, output):
    say = lambda s: output.append((s, None))
    rec = registry[0]
    say(",".join(rec.keys()))
    say(",".join(type(rec[k]).__name__ for k in rec.keys()))
    for key, value in WRITES:
        try:
            rec[key] = value
            got = rec[key]
            say(f"{key}={'mine' if got is MINE else repr(got)}")
        except Exception as e:
            say(f"{key}:{type(e).__name__}")
    rec["touch"] = rec["body"]
    say(f"touch shares body: {rec['touch'] == rec['body']}")
    for key in ("mine", "name"):
        try:
            del rec[key]
            say(f"del {key}")
        except KeyError:
            say(f"del {key}:KeyError")
    registry.append({"name": "made", "color": 35})
    made = registry[1]
    say(f"{made['name']} {made['text_kind']} {made['x']} {made['color']} {made['image']} {made['clickable']} {len(made['body'])}")
)";

// The plug-in turns each check into one output line, so the probe is judged as a single ordered
// list. Adding or moving an entry in WRITES means making the same change at the same place in
// `want`.
TEST_F(PluginFolder, ButtonRecordFieldsByType) {
  write_lib("probe_records", kProbe);
  // The indented print gives the button a body of one statement, and the whole-number position
  // makes x and y read as int before the writes begin.
  kiv::RunResult r =
      kiv::run_kiv("/being/\nimport probe_records\n/bot/b/txt/\"B\"/x=3/y=4\n    print(\"hi\")\nprobe\n");
  // The message is only evaluated when the assertion fails, so `errors[0]` is not touched on an
  // empty list. An exception that escapes the plug-in's own try blocks ends the run and shows up
  // here.
  ASSERT_TRUE(r.errors.empty()) << r.errors[0].message;
  std::vector<std::string> lines;
  for (const kiv::OutputEntry& e : *r.output) lines.push_back(e.text);
  // Two lines for keys and types come first, then one per write. A button keeps x=2.5 as given,
  // and True is stored as 1. The flags take any value by its truth, so "yes" reads True and 0
  // reads False. The last line shows the defaults of a record made from a dict that names only
  // `name` and `color`.
  const std::vector<std::string> want = {
      "name,text,text_kind,x,y,color,image,hidden,clickable,body,touch",
      "str,str,str,int,int,int,NoneType,bool,bool,NodeList,NodeList",
      "name='n2'",
      "name:TypeError",
      "text_kind:TypeError",
      "x=2.5",
      "x=1",
      "y:TypeError",
      "color=33",
      "color:TypeError",
      "image='a.png'",
      "image=None",
      "image:TypeError",
      "hidden=True",
      "clickable=False",
      "body:TypeError",
      "mine=mine",
      "touch shares body: True",
      "del mine",
      "del name:KeyError",
      "made lit 0 35 None True 0",
  };
  EXPECT_EQ(lines, want);
  // One record is the declared button, the other the one appended from a dict. This must hold
  // before `front()` is used.
  ASSERT_EQ(r.buttons->size(), 2u);
  const kiv::ButtonRecord& b = *r.buttons->front();
  // The later write of 5 was refused with a TypeError and left the earlier name in place.
  EXPECT_EQ(b.name, "n2");
  // Both fields point to lists, so equality here means one shared list, not two with equal
  // contents.
  EXPECT_EQ(b.touch, b.body);
  // The refused write of 7 did not disturb the body: the print statement is still there.
  EXPECT_EQ(b.body->size(), 1u);
}

// `glide` appends a move from a dict, then probes it as `probe` does.
constexpr const char* kMoveProbe = R"(
WRITES = [("name", 5), ("x", 2.9), ("x", True), ("y", "up"), ("smooth", 0), ("duration", 2),
          ("duration", None), ("duration", 1.5), ("mine", 1)]

def parse_line(content, line, sm_imported):
    return ({"type": "GLIDE"}, None) if content == "glide" else (None, None)

def execute(node, env, registry, moves, output):
    say = lambda s: output.append((s, None))
    moves.append({"name": "b", "x": -3.7, "y": 4, "smooth": True})
    m = moves[0]
    say(",".join(m.keys()))
    say(",".join(type(m[k]).__name__ for k in m.keys()))
    for key, value in WRITES:
        try:
            m[key] = value
            say(f"{key}={m[key]!r}")
        except Exception as e:
            say(f"{key}:{type(e).__name__}")
    say(",".join(m.keys()))
    for key in ("duration", "duration", "name"):
        try:
            del m[key]
            say(f"del {key}")
        except KeyError:
            say(f"del {key}:KeyError")
)";

// Moves convert where buttons refuse or keep: the name 5 becomes the text '5', and x=2.9 is cut to
// 2. Text for y is still a TypeError.
TEST_F(PluginFolder, MoveRecordFieldsByType) {
  write_lib("probe_moves", kMoveProbe);
  kiv::RunResult r = kiv::run_kiv("/being/\nimport probe_moves\nglide\n");
  ASSERT_TRUE(r.errors.empty()) << r.errors[0].message;
  std::vector<std::string> lines;
  for (const kiv::OutputEntry& e : *r.output) lines.push_back(e.text);
  // The dict gave no duration, so the first key line lacks it; after the write of 1.5 it is listed
  // last. A duration of 2 reads back as the float 2.0. It can be deleted once, the second attempt
  // is a KeyError, and a required key such as `name` cannot be deleted at all.
  const std::vector<std::string> want = {
      "name,x,y,smooth",
      "str,int,int,bool",
      "name='5'",
      "x=2",
      "x=1",
      "y:TypeError",
      "smooth=False",
      "duration=2.0",
      "duration:KeyError",  // None removes it
      "duration=1.5",
      "mine:KeyError",
      "name,x,y,smooth,duration",
      "del duration",
      "del duration:KeyError",
      "del name:KeyError",
  };
  EXPECT_EQ(lines, want);
  ASSERT_EQ(r.moves->size(), 1u);
  EXPECT_EQ(r.moves->front().name, "5");
  // The last accepted write to x was True, stored as 1.
  EXPECT_EQ(r.moves->front().x, 1);
  // Deleting the key in the plug-in empties the optional on the C++ side.
  EXPECT_FALSE(r.moves->front().duration);
}

}  // namespace
