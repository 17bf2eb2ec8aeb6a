/*
 * Parses a program that lacks the /being/ entry line and expects no tree and exactly one error.
 */
#include <gtest/gtest.h>

#include "core/parser/parse.h"

TEST(Smoke, EntryLine) {
  auto r = kiv::parse("hello");
  ASSERT_FALSE(r.nodes);
  ASSERT_EQ(r.errors.size(), 1u);
}
