// The boundary between the executor and its callers: what escapes a run as
// an exception becomes the runtime-failure message, except a stop, which
// passes through for the caller to report as such.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "core/interp/failure.h"
#include "core/interp/run_control.h"
#include "core/model/errors.h"
#include "core/model/messages.h"

namespace kiv {

inline std::string runtime_failure_message(std::string_view description) {
  return err(ERR_SIGNAL, msg::runtime_error(description));
}

template <class F>
Message guarded(F&& run) {
  try {
    return run();
  } catch (const RunInterrupted&) {
    throw;
  } catch (const std::exception& e) {
    return runtime_failure_message(e.what());
  } catch (...) {
    return runtime_failure_message(msg::UNKNOWN_ERROR);
  }
}

}  // namespace kiv
