// Assignment and printing, and the one place where output is produced.
#pragma once

#include <optional>
#include <string>

#include "core/interp/failure.h"
#include "core/model/env.h"
#include "core/model/node.h"
#include "core/model/records.h"

namespace kiv {

// Evaluates an ASSIGN node's right-hand side and stores it under its name.
[[gnu::hot]] Message exec_assign(const Node& node, Env& env);

// Carries out a PRINT or PRINT_C node.
Message exec_print(const Node& node, Env& env, OutputList& output);

// Appends the output entry, then hands it to the host's print callback,
// whose failures are ignored.
void emit_output(std::string text, std::optional<int> color, const Env& env, OutputList& output);

}  // namespace kiv
