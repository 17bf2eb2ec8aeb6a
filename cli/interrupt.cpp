#include "cli/interrupt.h"

#include <atomic>
#include <csignal>

namespace kiv::cli {

namespace {

std::atomic<Session*> g_session{nullptr};

void on_signal(int) {
  if (Session* s = g_session.load()) s->cancel_from_signal();
}

void route(int signal) {
  struct sigaction sa {};
  sa.sa_handler = on_signal;
  sigemptyset(&sa.sa_mask);
  // No SA_RESTART: a blocking read of an input line returns at once, so the
  // run can stop. SA_RESETHAND: the second signal gets the default action.
  sa.sa_flags = SA_RESETHAND;
  sigaction(signal, &sa, nullptr);
}

}  // namespace

InterruptRoute::InterruptRoute(Session& session) {
  g_session.store(&session);
  route(SIGINT);
  route(SIGTERM);
}

InterruptRoute::~InterruptRoute() { g_session.store(nullptr); }

}  // namespace kiv::cli
