// Python views of the system's live objects. Each proxy holds a shared
// pointer to the object it shows, so what a plug-in changes through it is
// what the system sees, and a plug-in may keep a proxy past the call.
#pragma once

#include <cstddef>

#include "core/model/env.h"
#include "core/model/node.h"
#include "core/model/records.h"
#include "core/model/value.h"

namespace kiv::python {

struct ListProxy {
  ListPtr list;
};
struct EnvProxy {
  EnvPtr env;
};
struct ButtonsProxy {
  ButtonListPtr list;
};
struct ButtonProxy {
  ButtonPtr rec;
};
struct MovesProxy {
  MoveListPtr list;
};
struct MoveProxy {
  MoveListPtr list;
  size_t index;
};
struct OutputProxy {
  OutputListPtr list;
};
struct NodeProxy {
  NodePtr node;
};
struct NodesProxy {
  NodeListPtr list;
};

}  // namespace kiv::python
