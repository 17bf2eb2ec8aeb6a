// The built-in `xym` library: /xym/NAME/x+N and /xym/NAME/y-N move an object
// by a relative amount, at once. On the y axis the delta is subtracted, so
// "y+" lowers the object: programs written for it rely on that.
#pragma once

#include "core/libs/registry.h"

namespace kiv {

LibAnswer xym_parse_line(const std::string& content, int line, bool sm_imported);
std::optional<std::string> xym_execute(const NodePtr& node, const EnvPtr& env, const ButtonListPtr& registry,
                                       const MoveListPtr& moves, const OutputListPtr& output);

}  // namespace kiv
