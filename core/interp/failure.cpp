#include "core/interp/failure.h"

#include <pthread.h>

#include <cstddef>
#include <cstdint>

namespace kiv {

namespace {

// Stack kept free below the deepest interpreter frame. Sanitizer builds have
// far larger frames, so they keep more.
#if defined(__SANITIZE_ADDRESS__)
constexpr uintptr_t kReserve = 2u << 20;
#else
constexpr uintptr_t kReserve = 512u << 10;
#endif

struct StackBounds {
  bool known = false;
  uintptr_t low = 0;  // lowest usable address; 0 when unknown
};

uintptr_t query_stack_low() {
  pthread_attr_t attr;
  if (pthread_getattr_np(pthread_self(), &attr) != 0) return 0;
  void* addr = nullptr;
  size_t size = 0;
  const int rc = pthread_attr_getstack(&attr, &addr, &size);
  pthread_attr_destroy(&attr);
  return rc == 0 ? reinterpret_cast<uintptr_t>(addr) : 0;
}

}  // namespace

bool stack_nearly_full() {
  thread_local StackBounds bounds;
  if (!bounds.known) {
    bounds.low = query_stack_low();
    bounds.known = true;
  }
  if (bounds.low == 0) return false;
  const auto here = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
  return here < bounds.low + kReserve;
}

void check_stack() {
  if (stack_nearly_full()) throw RuntimeFailure("嵌套太深，超出了运行栈");
}

}  // namespace kiv
