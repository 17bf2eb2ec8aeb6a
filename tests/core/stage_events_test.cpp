// The stage events a live host receives: every stage statement in order,
// between the lines the program prints, and the touch rule the stage
// applies to them.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "core/interp/session.h"
#include "core/model/touch_contacts.h"

namespace kiv {
namespace {

// Writes down what a Session sends to a live host and compares it, as text, with the expected
// lines. The callbacks of a Recorder append to one log, so stage events and printed lines keep
// their order relative to each other, and describe() turns each event into a line such as "place b
// 100,-50". A table of programs checks whole logs. Later tests cover click handlers, how a live
// run differs from a plain run_kiv(), and when TouchContacts reports that a touch began.
std::string describe(const StageEvent& event) {
  std::ostringstream out;
  std::visit(
      [&out](const auto& e) {
        using E = std::decay_t<decltype(e)>;
        // The event types have different members, so the choice is made at compile time and only
        // the matching branch is compiled for each. A type without a branch would come out as an
        // empty string.
        if constexpr (std::is_same_v<E, stage_event::Declare>)
          out << "declare " << e.look.name << " " << display_form(e.look.x) << "," << display_form(e.look.y);
        else if constexpr (std::is_same_v<E, stage_event::Place>)
          out << "place " << e.record->name << " " << e.x << "," << e.y;
        else if constexpr (std::is_same_v<E, stage_event::Glide>) {
          out << "glide " << e.record->name << " " << e.x << "," << e.y;
          // Present when a wait follows the glide: wait(0.02) gives "glide ball 100,0 0.02s",
          // while a glide with no wait ends after the coordinates.
          if (e.duration) out << " " << *e.duration << "s";
        } else if constexpr (std::is_same_v<E, stage_event::Visibility>)
          out << (e.hidden ? "hide " : "show ") << e.record->name;
        else if constexpr (std::is_same_v<E, stage_event::Variable>)
          out << "variable " << e.name << "=" << (e.value ? display_form(*e.value) : "(none)");
        else if constexpr (std::is_same_v<E, stage_event::Popup>)
          out << "popup " << e.popup.action << (e.popup.spec ? " " + e.popup.spec->title : "");
        else if constexpr (std::is_same_v<E, stage_event::Refresh>)
          out << "refresh " << e.objects.size();
      },
      event);
  return out.str();
}

// A live host that writes down what reaches it, printed lines included.
struct Recorder {
  // Shared pointers, because the callbacks outlive the call to extras(): each captures its own
  // copy, so the lock and the log last as long as anything that may still write to them.
  std::shared_ptr<std::mutex> m = std::make_shared<std::mutex>();
  std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();

  RunExtras extras() const {
    RunExtras x;
    x.callbacks.print = [m = m, log = log](const std::string& text, std::optional<int>) {
      std::lock_guard lock(*m);
      log->push_back("print " + text);
    };
    x.callbacks.stage = [m = m, log = log](StageEvent&& e) {
      std::lock_guard lock(*m);
      // Turned into text at once, so the log keeps no hold on the event or on the record it points
      // to, which later statements may change.
      log->push_back(describe(e));
    };
    return x;
  }
  // Without the botlight report every live run begins with.
  std::vector<std::string> events() const {
    // The lock covers the whole copy, so the caller gets a snapshot that later callbacks cannot
    // alter.
    std::lock_guard lock(*m);
    std::vector<std::string> out;
    for (const std::string& e : *log)
      if (e != "variable botlight=(none)") out.push_back(e);
    return out;
  }
};

struct StreamCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores and must
  // differ from case to case.
  const char* what;
  const char* body;
  std::vector<std::string> events;
};

class StageEventStream : public ::testing::TestWithParam<StreamCase> {};

TEST_P(StageEventStream, ReportsEveryStageStatementInOrder) {
  const StreamCase& c = GetParam();
  Recorder rec;
  Session s(rec.extras());
  RunResult r = s.run("/being/\n" + std::string(c.body));
  ASSERT_TRUE(r.errors.empty()) << r.errors.front().message;
  // The whole list is compared, so an extra or repeated event fails just as a missing one does.
  EXPECT_EQ(rec.events(), c.events);
}

// Some results are less than obvious. A glide with a wait gives two events, the glide and then a
// place at its target once the wait is over; without a wait there is no place. In library_moves,
// y+5 from 0 lands at -5, so a plus on y lowers the coordinate. A caption that names a variable
// reports its value right after the declaration and again on each change, while other = 3 is not
// reported because no caption shows it.
INSTANTIATE_TEST_SUITE_P(
    Programs, StageEventStream,
    ::testing::Values(StreamCase{"declare_move_hide_show",
                                 "/bot/b/txt/\"b\"/x=10/y=20\n/m/b/x=100/y=-50\n/h/b/h/\n/L/b/L/\n",
                                 {"declare b 10,20", "place b 100,-50", "hide b", "show b"}},
                      StreamCase{"declarations_in_a_loop_show_one_by_one",
                                 "for(2):\n    /p/dot/txt/\"·\"/x=0/y=0\n    print(\"画了\")\n",
                                 {"declare dot 0,0", "print 画了", "declare dot 0,0", "print 画了"}},
                      StreamCase{
                          "glide_with_its_wait_arrives_before_the_next_line",
                          "import sm\n/p/ball/txt/\"●\"/x=0/y=0\nsm:/m/ball/x=100/y=0\nwait(0.02)\nprint(\"到了\")\n",
                          {"declare ball 0,0", "glide ball 100,0 0.02s", "place ball 100,0", "print 到了"}},
                      StreamCase{"glides_in_a_row_each_with_its_wait",
                                 "import sm\n/p/ball/txt/\"●\"/x=0/y=0\nsm:/m/ball/x=100/y=0\nwait(0.01)\n"
                                 "sm:/m/ball/x=100/y=100\nwait(0.01)\n",
                                 {"declare ball 0,0", "glide ball 100,0 0.01s", "place ball 100,0",
                                  "glide ball 100,100 0.01s", "place ball 100,100"}},
                      StreamCase{"glide_without_a_wait",
                                 "import sm\n/p/ball/txt/\"●\"/x=0/y=0\nsm:/m/ball/x=-30/y=40\nprint(\"不等\")\n",
                                 {"declare ball 0,0", "glide ball -30,40", "print 不等"}},
                      StreamCase{"library_moves",
                                 "import xym\n/p/ball/txt/\"●\"/x=0/y=0\n/xym/ball/x+10\n/xym/ball/y+5\n",
                                 {"declare ball 0,0", "place ball 10,0", "place ball 10,-5"}},
                      StreamCase{"variable_caption_follows_its_variable",
                                 "score = 1\n/bot/s/txt/score/x=0/y=0\nscore = 2\nother = 3\n",
                                 {"declare s 0,0", "variable score=1", "variable score=2"}},
                      StreamCase{"popups_open_and_close_where_they_run",
                                 "import pop\n{pop}<ti>提示<ti><txt>你好<txt>{pop}\nprint(\"之间\")\n<pop>die<pop>\n",
                                 {"popup open 提示", "print 之间", "popup die"}}),
    [](const ::testing::TestParamInfo<StreamCase>& p) { return p.param.what; });

// The same statements in a click handler reach the stage the same way.
TEST(StageEvents, ClickHandlersReportToo) {
  Recorder rec;
  Session s(rec.extras());
  ASSERT_TRUE(s.run("/being/\n/bot/b/txt/\"b\"/x=0/y=0\n    /m/b/x=50/y=0\n    /h/b/h/\n").errors.empty());
  // The run has already logged the declaration of b, so only the events after this count belong to
  // the click.
  const size_t before = rec.events().size();
  HandlerOutcome out = s.click("b");
  ASSERT_FALSE(out.error);
  const std::vector<std::string> all = rec.events();
  EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(before), all.end()),
            (std::vector<std::string>{"place b 50,0", "hide b"}));
}

// A host that plays the stage live sees an object at its target once the
// glide's wait is over; the run's lists are those of a host without one.
TEST(StageEvents, GlidesLandOnlyForALiveHost) {
  const std::string program = "/being/\nimport sm\n/p/ball/txt/\"●\"/x=0/y=0\nsm:/m/ball/x=100/y=0\nwait(0.01)\n";
  Recorder rec;
  Session live(rec.extras());
  RunResult shown = live.run(program);
  RunResult listed = run_kiv(program);
  // The live run has moved the object itself to 100; the plain run records the move but leaves the
  // object at its declared 0.
  EXPECT_EQ(shown.buttons->front()->x.to_whole(), 100);
  EXPECT_EQ(listed.buttons->front()->x.to_whole(), 0);
  ASSERT_EQ(shown.moves->size(), 1u);
  ASSERT_EQ(listed.moves->size(), 1u);
  // The wait is attached to the move as its duration with or without a live host.
  EXPECT_EQ((*shown.moves)[0].duration, (*listed.moves)[0].duration);
  EXPECT_EQ((*listed.moves)[0].duration, 0.01);
}

// Touch is an event: once per contact, again only after the two were apart.
TEST(TouchContacts, OncePerContact) {
  // Only the addresses of these two matter, as identities that TouchContacts can recognise from
  // one update to the next; their values are never used.
  int fish = 0;
  int cat = 0;
  TouchContacts contacts;
  auto check = [&](double cat_x, bool fish_visible = true) {
    // The cat is the mover and the fish the target. The last two flags of an entry say whether it
    // is visible and whether it can be touched.
    return contacts.update({{&cat, cat_x, 0, true, false}, {&fish, 0, 0, fish_visible, true}});
  };
  const std::vector<const void*> fish_touched{&fish};
  EXPECT_TRUE(check(-100).empty());
  EXPECT_EQ(check(-50), fish_touched);  // exactly 50 apart counts
  // Still in contact from the check at -50, so crossing the target and reaching 50 on the far side
  // starts nothing new.
  for (double x = -40; x <= 50; x += 10) EXPECT_TRUE(check(x).empty()) << x;
  // Just past 50 the contact ends, which is what lets the next check at 30 count as a fresh touch.
  EXPECT_TRUE(check(50.5).empty());
  EXPECT_EQ(check(30), fish_touched);
  EXPECT_TRUE(check(30, false).empty());  // a hidden target touches nothing
  // Hiding the fish ended the contact, so showing it again in the same place begins a new one.
  EXPECT_EQ(check(30), fish_touched);
}

// Two movers entering the same target at once start its handler once;
// each target entered counts for itself.
TEST(TouchContacts, EachTargetOncePerCheck) {
  int a = 0, b = 0, t1 = 0, t2 = 0;
  TouchContacts contacts;
  // All four pairs of mover and target are within 50: a is 10 from both, b is 9 from t1 and 11
  // from t2. Still only two touches begin, one per target, in the order the targets are listed. a
  // and b are 1 apart, but neither is a target.
  const std::vector<const void*> began = contacts.update(
      {{&a, 0, 0, true, false}, {&b, 1, 0, true, false}, {&t1, 10, 0, true, true}, {&t2, -10, 0, true, true}});
  EXPECT_EQ(began, (std::vector<const void*>{&t1, &t2}));
}

}  // namespace
}  // namespace kiv
