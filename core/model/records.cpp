/*
 * Finds a button by linear search; null entries are skipped.
 */
#include "core/model/records.h"

namespace kiv {

ButtonPtr find_button(const ButtonList& list, std::string_view name) {
  for (const auto& r : list)
    if (r && r->name == name) return r;
  return nullptr;
}

}  // namespace kiv
