// What a program has imported so far. Internal to the parser.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/model/node.h"

namespace kiv {

struct LibEntry;
// The libraries a program imported so far, in import order.
using ImportedLibs = std::vector<std::pair<std::string, std::shared_ptr<const LibEntry>>>;

// An import holds from its own line on, never for the lines above it, so the
// top-level classification adds to it line by line.
struct Imports {
  bool sm = false;  // `import sm` or `import slowmove`
  bool botlight = false;
  bool pop = false;
  bool bm = false;
  bool kivif = false;
  bool kivkey = false;
  ImportedLibs libs;

  bool has_lib(std::string_view name) const;
  // Takes in an accepted statement: an import statement's node switches its
  // import on; every other node, library nodes included, changes nothing.
  void record(const Node& n);
};

}  // namespace kiv
