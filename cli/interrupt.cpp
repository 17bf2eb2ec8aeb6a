#include "cli/interrupt.h"

#include <atomic>
#include <csignal>

namespace kiv::cli {

namespace {

std::atomic<Session*> g_session{nullptr};
std::atomic<bool> g_signalled{false};
std::atomic<bool> g_ever_signalled{false};
sem_t g_wake;  // posted by a signal, and once more when the route ends

void on_signal(int) {
  if (Session* s = g_session.load()) s->cancel_from_signal();
  g_signalled.store(true);
  g_ever_signalled.store(true);
  sem_post(&g_wake);  // async-signal-safe
}

void route(int signal, void (*handler)(int)) {
  struct sigaction sa {};
  sa.sa_handler = handler;
  sigemptyset(&sa.sa_mask);
  // No SA_RESTART: a blocking read of an input line returns at once, so the
  // run can stop. SA_RESETHAND: the second signal gets the default action.
  sa.sa_flags = SA_RESETHAND;
  sigaction(signal, &sa, nullptr);
}

}  // namespace

InterruptRoute::InterruptRoute(Session& session) : session_(session) {
  sem_init(&g_wake, 0, 0);
  g_signalled.store(false);
  g_session.store(&session);
  session.set_hook_listener([this] {
    if (!watcher_.joinable()) start_watcher();
  });
  route(SIGINT, on_signal);
  route(SIGTERM, on_signal);
}

// A signal that came before the start has posted already: the watcher then
// stops the session at once.
void InterruptRoute::start_watcher() {
  watcher_ = std::thread([&session = session_] {
    while (sem_wait(&g_wake) != 0) {
    }
    if (g_signalled.load()) session.cancel();
  });
}

bool interrupted_before() { return g_ever_signalled.load(); }

InterruptRoute::~InterruptRoute() {
  route(SIGINT, SIG_DFL);
  route(SIGTERM, SIG_DFL);
  g_session.store(nullptr);
  // No hook is added once the listener is gone, so no watcher starts either.
  session_.set_hook_listener(nullptr);
  if (watcher_.joinable()) {
    sem_post(&g_wake);
    watcher_.join();
  }
  sem_destroy(&g_wake);
}

}  // namespace kiv::cli
