/*
 * Draws uniform whole numbers from an engine that each thread seeds once.
 */
#include "core/interp/random.h"

#include <random>
#include <utility>

namespace kiv {

int64_t random_whole(int64_t lo, int64_t hi) {
  thread_local std::mt19937_64 engine{std::random_device{}()};
  // The distribution requires its lower bound first.
  if (lo > hi) std::swap(lo, hi);
  std::uniform_int_distribution<int64_t> draw(lo, hi);
  return draw(engine);
}

}  // namespace kiv
