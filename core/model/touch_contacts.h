// Touches as events: a touch handler runs when an object comes within 50
// units of the handler's object, and again only after the two were apart
// in between. A contact is a pair (mover, target); every check compares
// the pairs close now with those of the check before.
#pragma once

#include <utility>
#include <vector>

namespace kiv {

inline constexpr double TOUCH_DISTANCE_SQUARED = 2500;  // centres at most 50 units apart

// One object as a check sees it; `id` tells objects apart between checks.
struct TouchBody {
  const void* id = nullptr;
  double x = 0;
  double y = 0;
  bool visible = true;
  bool has_touch_handler = false;
};

class TouchContacts {
 public:
  // The objects as they stand now, in list order. Returns the targets whose
  // contact with some visible object began since the last check, each once,
  // in the order of their first new contact (movers in list order, then
  // their targets in list order). Hidden objects touch nothing.
  std::vector<const void*> update(const std::vector<TouchBody>& objects);
  // Forgets every contact: the next check starts afresh.
  void clear() { touching_.clear(); }

 private:
  std::vector<std::pair<const void*, const void*>> touching_;  // sorted
};

}  // namespace kiv
