/*
 * Converts between built-in kinds and their text by table index. Table and enum expand the same
 * macro list, so a kind's number is its position.
 */
#include "core/model/kinds.h"

#include <array>

namespace kiv {

namespace {
constexpr std::array<std::string_view, static_cast<size_t>(Kind::Other)> kNames = {
#define KIV_NAME(k) #k,
    KIV_NODE_KINDS(KIV_NAME)
#undef KIV_NAME
};
}  // namespace

std::string_view kind_name(Kind k) {
  const auto i = static_cast<size_t>(k);
  // Kind::Other equals the table size, so it takes the empty branch.
  return i < kNames.size() ? kNames[i] : std::string_view{};
}

Kind kind_from_name(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<Kind>(i);
  return Kind::Other;
}

}  // namespace kiv
