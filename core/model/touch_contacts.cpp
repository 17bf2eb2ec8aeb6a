/*
 * Finds touches that have just begun by collecting the pairs close now and looking each up in the
 * sorted pairs kept from the previous call, which they then replace.
 */
#include "core/model/touch_contacts.h"

#include <algorithm>

namespace kiv {

namespace {

bool close_enough(const TouchBody& a, const TouchBody& b) {
  const double dx = a.x - b.x;
  const double dy = a.y - b.y;
  // Offsets of 30 and 40 give exactly 2500, which still counts as touching.
  return dx * dx + dy * dy <= TOUCH_DISTANCE_SQUARED;
}

}  // namespace

std::vector<const void*> TouchContacts::update(const std::vector<TouchBody>& objects) {
  std::vector<const TouchBody*> targets;
  for (const TouchBody& o : objects)
    if (o.visible && o.has_touch_handler) targets.push_back(&o);
  std::vector<std::pair<const void*, const void*>> now;
  std::vector<const void*> began;
  for (const TouchBody& mover : objects) {
    if (!mover.visible) continue;
    for (const TouchBody* target : targets) {
      if (target->id == mover.id || !close_enough(mover, *target)) continue;
      const std::pair<const void*, const void*> pair{mover.id, target->id};
      now.push_back(pair);
      const bool was = std::binary_search(touching_.begin(), touching_.end(), pair);
      // A second mover reaching the same target adds no second entry, though its pair is already
      // recorded above.
      if (!was && std::find(began.begin(), began.end(), target->id) == began.end()) began.push_back(target->id);
    }
  }
  // The next call's binary search needs this order.
  std::sort(now.begin(), now.end());
  touching_ = std::move(now);
  return began;
}

}  // namespace kiv
