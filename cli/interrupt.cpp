#include "cli/interrupt.h"

#include <csignal>

#include "core/interp/run.h"

namespace kiv::cli {

namespace {

void on_sigint(int) { kiv::request_interrupt(); }

}  // namespace

void install_interrupt_handler() {
  struct sigaction sa {};
  sa.sa_handler = on_sigint;
  sigemptyset(&sa.sa_mask);
  // No SA_RESTART: a blocking read of an input line returns at once, so the
  // run can stop. SA_RESETHAND: the second Ctrl+C gets the default action.
  sa.sa_flags = SA_RESETHAND;
  sigaction(SIGINT, &sa, nullptr);
}

}  // namespace kiv::cli
