// The environment's variables: the table behind them, reads in place and
// parameter binding.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/model/env.h"
#include "interp_run_helpers.h"

namespace kiv {
namespace {

// Random puts and erases over a few hundred names, checked against a plain
// map after every step: probe runs that wrap around the table, erases in the
// middle of a run and growth all happen along the way.
TEST(VarTable, AgreesWithAMapUnderPutsAndErases) {
  std::vector<Sym> names;
  for (int i = 0; i < 300; ++i) names.push_back(intern("vt_name_" + std::to_string(i)));
  VarTable table;
  std::unordered_map<Sym, int64_t> model;
  std::mt19937 gen(7);
  for (int step = 0; step < 20000; ++step) {
    const Sym name = names[gen() % names.size()];
    if (gen() % 3 == 0) {
      EXPECT_EQ(table.erase(name), model.erase(name) == 1);
    } else {
      table.put(name, Value(int64_t{step}));
      model[name] = step;
    }
    ASSERT_EQ(table.size(), model.size());
    for (Sym n : {name, names[step % names.size()]}) {
      const Value* v = table.find(n);
      const auto it = model.find(n);
      ASSERT_EQ(v != nullptr, it != model.end()) << *n << " at step " << step;
      if (v) {
        ASSERT_EQ(v->as_int(), it->second);
      }
    }
  }
  size_t seen = 0;
  table.for_each([&](Sym n, const Value& v) {
    ++seen;
    EXPECT_EQ(v.as_int(), model.at(n));
  });
  EXPECT_EQ(seen, model.size());
}

// Unshared, a read points at the variable itself; shared, it is a copy that
// a later change of the variable leaves alone.
TEST(EnvRead, InPlaceUnlessShared) {
  for (const bool shared : {false, true}) {
    Env env;
    if (shared) env.state_lock = std::make_shared<std::mutex>();
    const Sym a = intern("a");
    std::optional<Value> copy;
    EXPECT_EQ(env.read(a, copy), nullptr);
    env.set(a, Value("one"));
    const Value* v = env.read(a, copy);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->text(), "one");
    EXPECT_EQ(copy.has_value(), shared);
    if (shared) {
      env.set(a, Value("two"));
      EXPECT_EQ(v->text(), "one");
    }
  }
}

TEST(EnvExchange, HandsBackWhatItReplaced) {
  Env env;
  const Sym p = intern("p");
  std::optional<Value> first;
  env.exchange(p, Value(1), first);
  EXPECT_FALSE(first.has_value());
  std::optional<Value> old;
  env.exchange(p, Value(2), old);
  ASSERT_TRUE(old.has_value());
  EXPECT_EQ(old->as_int(), 1);
  Value now;
  ASSERT_TRUE(env.get(p, now));
  EXPECT_EQ(now.as_int(), 2);
}

// A nested call binding the same parameter gives the caller's value back, and
// a parameter that did not exist before the outer call is gone after it.
TEST(FunctionCalls, NestedCallsRestoreTheirOwnParameters) {
  const RunResult r = testing::run_program(
      "/def/(g)/v/n\n"
      "    print(str n)\n"
      "/def/(f)/v/n\n"
      "    def g /n=2\n"
      "    print(str n)\n"
      "def f /n=1\n");
  ASSERT_TRUE(r.errors.empty()) << testing::error_of(r);
  EXPECT_EQ(testing::printed(r), "2\n1\n");
  EXPECT_EQ(testing::var_of(r, "n"), "(undefined)");
}

}  // namespace
}  // namespace kiv
