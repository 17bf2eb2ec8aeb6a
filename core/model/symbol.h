// Interned names. A variable name is interned once, when the statement that
// names it is analysed; the environment is keyed by the interned pointer, so
// finding a variable on the executor's hot path hashes a pointer, not a text.
//
// Every interned name also has a small number of its own, given in the order
// names are first interned: the environment keeps its variables in an array
// indexed by it, so that a variable is found in one step.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kiv {

using Sym = const std::string*;

// The one interned copy of a name. Thread-safe; interned names live for the
// whole process.
Sym intern(std::string_view name);

// How an interned name is stored: its text first, so that a Sym is also the
// address of its record.
struct InternedName {
  std::string text;
  uint32_t index = 0;
};

// The name's number: 0 for the first name interned, and so on.
inline uint32_t sym_index(Sym name) { return reinterpret_cast<const InternedName*>(name)->index; }

}  // namespace kiv
