// The run as kiv-run sees it: the session's run, where a stop by Ctrl+C or
// SIGTERM becomes the "用户中断 (Ctrl+C)" diagnostic.
#pragma once

#include <string_view>

#include "core/interp/session.h"
#include "core/model/messages.h"

namespace kiv::cli {

inline constexpr const char* INTERRUPTED = msg::INTERRUPTED;

RunResult run_program(Session& session, std::string_view source);

}  // namespace kiv::cli
