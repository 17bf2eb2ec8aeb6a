// Interned names. A variable name is interned once, when the statement that
// names it is analysed; the environment is keyed by the interned pointer, so
// finding a variable on the executor's hot path hashes a pointer, not a text.
#pragma once

#include <string>
#include <string_view>

namespace kiv {

using Sym = const std::string*;

// The one interned copy of a name. Thread-safe; interned names live for the
// whole process.
Sym intern(std::string_view name);

}  // namespace kiv
