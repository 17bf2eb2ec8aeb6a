/*
 * Always succeeds, showing that the test program builds and starts.
 */
#include <gtest/gtest.h>
TEST(CliSmoke, Exists) { SUCCEED(); }
