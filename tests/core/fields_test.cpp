// Node fields by name: what a library's value becomes in the typed member the
// executor reads, and what reads back by name.
#include <gtest/gtest.h>

#include <functional>

#include "core/interp/exec.h"
#include "core/model/fields.h"

namespace kiv {
namespace {

// The field as a Value, with a marker text for the parser's structured forms.
std::optional<Value> read(const Node& n, std::string_view name) {
  // The lambda is instantiated for each member type, so the form is chosen at compile time. A
  // field that holds nothing, or a name the node does not know, comes back as nullopt, which the
  // tests below tell apart from a Value.
  return read_field<std::optional<Value>>(n, name, [](const auto& x) -> std::optional<Value> {
    using T = std::decay_t<decltype(x)>;
    // A Coord holds one of several alternatives, so it is unwrapped first: a MOVE x of 5 reads
    // back as the number 5, not as a structured form.
    if constexpr (std::is_same_v<T, Coord>)
      return std::visit([](const auto& c) { return Value(c); }, x);
    else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
      List names(x.begin(), x.end());
      return make_list(std::move(names));
    } else if constexpr (std::is_constructible_v<Value, T>)
      return Value(x);
    else
      return Value("<structured>");
  });
}

bool same(const Value& a, const Value& b) { return a.v == b.v; }

Value texts(std::initializer_list<const char*> items) {
  List l;
  for (const char* s : items) l.emplace_back(s);
  return make_list(std::move(l));
}

TEST(Fields, ValuesFitTheMemberOrAreKeptAsGiven) {
  const Value list = texts({"a", "b"});
  // One text and one number: a list that cannot become the vector of strings behind params, so
  // that row expects the member to stay absent.
  const Value mixed = make_list({Value("a"), Value(1)});
  using Check = std::function<bool(const Node&)>;
  struct Case {
    Kind kind;
    const char* field;
    Value given;
    Check member;  // what the executor sees
    // False means the member alone carries the value. True covers both a converted value, where
    // the member is set too, and one that did not fit, where the kept copy is all there is.
    bool kept;     // whether the value is kept besides the member
  } cases[] = {
      // Exactly the member's type: the member alone.
      {Kind::MOVE, "x", Value(5), [](const Node& n) { return n.x() == Coord(int64_t{5}); }, false},
      {Kind::MOVE, "y", Value("v"), [](const Node& n) { return n.y() == Coord(std::string("v")); }, false},
      {Kind::BUTTON, "x", Value(5), [](const Node& n) { return n.bx() == 5 && !n.x(); }, false},
      {Kind::WAIT, "seconds", Value(2.5), [](const Node& n) { return n.seconds() == 2.5; }, false},
      {Kind::FOR_N, "count", Value(3), [](const Node& n) { return n.count() == 3; }, false},
      {Kind::MOVE, "smooth", Value(true), [](const Node& n) { return n.smooth() == true; }, false},
      {Kind::PRINT, "text", Value("hi"), [](const Node& n) { return n.text() == "hi"; }, false},
      {Kind::ASSIGN, "value", list, [&](const Node& n) { return n.value() && same(*n.value(), list); }, false},
      // Converted: the member converted, the value kept as given.
      {Kind::WAIT, "seconds", Value(2), [](const Node& n) { return n.seconds() == 2.0; }, true},
      {Kind::FOR_N, "count", Value(true), [](const Node& n) { return n.count() == 1; }, true},
      {Kind::MOVE, "x", Value(true), [](const Node& n) { return n.x() == Coord(int64_t{1}); }, true},
      {Kind::FUNC_DEF, "params", list,
       [](const Node& n) {
         return n.params() == std::vector<std::string>{"a", "b"};
       },
       true},
      // Another type: kept alone, the member absent.
      {Kind::FOR_N, "count", Value("text"), [](const Node& n) { return !n.count(); }, true},
      {Kind::BUTTON, "x", Value("v"), [](const Node& n) { return !n.bx() && !n.x(); }, true},
      {Kind::MOVE, "x", Value(2.5), [](const Node& n) { return !n.x(); }, true},
      {Kind::WAIT, "seconds", Value("2"), [](const Node& n) { return !n.seconds(); }, true},
      {Kind::PRINT, "text", Value(), [](const Node& n) { return !n.text(); }, true},
      {Kind::MOVE, "smooth", Value(1), [](const Node& n) { return !n.smooth(); }, true},
      {Kind::FUNC_DEF, "params", mixed, [](const Node& n) { return !n.params(); }, true},
      {Kind::FUNC_CALL, "args", list, [](const Node& n) { return !n.args(); }, true},
      {Kind::PRINT, "concat", list, [](const Node& n) { return !n.concat(); }, true},
      {Kind::POPUP, "spec", Value(1), [](const Node& n) { return !n.spec(); }, true},
      {Kind::BUTTON, "touch", Value(1), [](const Node& n) { return !n.touch(); }, true},
      {Kind::IF, "body", Value(1), [](const Node& n) { return n.body().empty(); }, true},
      {Kind::LIB_NODE, "mine", Value(1), [](const Node&) { return true; }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(kind_name(c.kind)) + "." + c.field + " = " + literal_form(c.given));
    Node n(c.kind, 1);
    set_field(n, c.field, c.given);
    EXPECT_TRUE(c.member(n));
    EXPECT_EQ(n.extra().contains(c.field), c.kept);
    // Reading back must give the value as it was set, not as it was converted: FOR_N count given
    // true stores 1 in the member, yet reads as true. The kept copy therefore has to win over the
    // member.
    const std::optional<Value> back = read(n, c.field);
    ASSERT_TRUE(back);
    EXPECT_TRUE(same(*back, c.given)) << literal_form(*back);
    const std::vector<std::string> names = field_names(n);
    // A converted value sits in two places, the member and extra, but its name may be listed only
    // once.
    EXPECT_EQ(std::count(names.begin(), names.end(), c.field), 1);
  }
}

TEST(Fields, ALaterValueReplacesTheEarlierInEitherForm) {
  Node n(Kind::FOR_N, 1);
  set_field(n, "count", Value(3));
  // A text does not fit count, so it is kept in extra, and the 3 set before must be cleared or the
  // executor would still loop three times.
  set_field(n, "count", Value("many"));
  EXPECT_FALSE(n.count());
  EXPECT_TRUE(same(*read(n, "count"), Value("many")));
  // The reverse direction: 4 fits the member exactly, so the kept "many" has to go. Left behind,
  // it would hide the new value from reads by name.
  set_field(n, "count", Value(4));
  EXPECT_EQ(n.count(), 4);
  EXPECT_TRUE(n.extra().empty());
  EXPECT_TRUE(same(*read(n, "count"), Value(4)));
}

TEST(Fields, NodeListsGoOnlyIntoFieldsOfNodeLists) {
  auto list = new_node_list();
  list->push_back(make_node(Kind::PRINT));
  Node n(Kind::BUTTON, 1);
  // Leaves a kept text under touch first, so the next call has to remove it as well as set the
  // member.
  set_field(n, "touch", Value("t"));
  EXPECT_TRUE(set_field(n, "touch", list));
  EXPECT_EQ(n.touch(), list);
  EXPECT_FALSE(n.extra().contains("touch"));
  // Both refusals return false and leave the node unchanged. An unknown name such as "mine" can
  // hold a Value, but not a node list.
  EXPECT_FALSE(set_field(n, "text", list));
  EXPECT_FALSE(set_field(n, "mine", list));
  EXPECT_FALSE(n.text());
  EXPECT_FALSE(n.extra().contains("mine"));
}

TEST(Fields, NamesListCarriedFieldsOnce) {
  Node n(Kind::BUTTON, 1);
  n.set_name("b");
  set_field(n, "x", Value(true));   // in bx and kept
  set_field(n, "y", Value("top"));  // kept alone
  set_field(n, "mine", Value(1));
  // body and else_body are listed even though both are empty, while an unset member such as text
  // is not.
  EXPECT_EQ(field_names(n), (std::vector<std::string>{"body", "else_body", "name", "x", "y", "mine"}));
  EXPECT_FALSE(read(n, "text"));
  EXPECT_FALSE(read(n, "nothing"));
  // x and y of other kinds are coordinate operands.
  EXPECT_TRUE(find_field(Kind::ITEM, "x")->member == FieldMember(FieldOf<int64_t>{FieldId::bx}));
  // The kind decides which member a name means. That is why the text "v" fits the x of a MOVE but
  // is only kept for a BUTTON, whose x is an integer.
  EXPECT_TRUE(find_field(Kind::MOVE, "x")->member == FieldMember(FieldOf<Coord>{FieldId::x}));
  EXPECT_TRUE(find_field(Kind::Other, "y")->member == FieldMember(FieldOf<Coord>{FieldId::y}));
}

TEST(Fields, RunPairingAWaitReplacesAKeptDuration) {
  auto move = make_node(Kind::MOVE, 1);
  move->set_name("nobody");
  move->set_x(Coord(int64_t{0}));
  move->set_y(Coord(int64_t{0}));
  move->set_smooth(true);
  // Not a number, so it is kept in extra, where it would outrank a duration written to the member
  // alone.
  set_field(*move, "duration", Value("slow"));
  auto wait = make_node(Kind::WAIT, 2);
  wait->set_seconds(0.01);
  set_field(*wait, "consumed", Value(0));
  // The wait directly follows the smooth move, so the run pairs them: the wait's 0.01 seconds
  // become the move's duration and the wait is marked consumed. Both writes must replace the
  // values kept above, or these reads by name would still return "slow" and 0.
  run_nodes(NodeList{move, wait}, std::make_shared<Env>(), nullptr, nullptr);
  EXPECT_TRUE(same(*read(*move, "duration"), Value(0.01)));
  EXPECT_TRUE(same(*read(*wait, "consumed"), Value(true)));
}

}  // namespace
}  // namespace kiv
