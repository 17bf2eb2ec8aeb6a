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

namespace detail {

thread_local constinit FaultKind t_noted_kind = FaultKind::Other;

}  // namespace detail

namespace {
// Read only when the kind says a fault is noted.
thread_local std::string t_noted_subject;
}  // namespace

std::string noted(Said s) {
  detail::t_noted_kind = s.fault.kind;
  t_noted_subject = std::move(s.fault.subject);
  return std::move(s.text);
}

Fault take_noted_fault() {
  const FaultKind kind = detail::t_noted_kind;
  if (kind == FaultKind::Other) return {};
  detail::t_noted_kind = FaultKind::Other;
  return {kind, std::move(t_noted_subject)};
}

namespace detail {

thread_local constinit uintptr_t t_stack_limit = 0;

// A thread whose stack cannot be found is never stopped: its limit is 1,
// below every frame.
uintptr_t measure_stack_limit() {
  const uintptr_t low = query_stack_low();
  t_stack_limit = low == 0 ? 1 : low + kReserve;
  return t_stack_limit;
}

void stack_exhausted() { throw RuntimeFailure("嵌套太深，超出了运行栈"); }

}  // namespace detail

}  // namespace kiv
