#include "core/model/symbol.h"

#include <mutex>
#include <unordered_set>

namespace kiv {

namespace {
struct Table {
  std::mutex mu;
  std::unordered_set<std::string> names;  // node-based: element addresses are stable
};
Table& table() {
  static Table* t = new Table;  // never destroyed: workers may outlive main
  return *t;
}
}  // namespace

Sym intern(std::string_view name) {
  Table& t = table();
  std::lock_guard lock(t.mu);
  return &*t.names.emplace(name).first;
}

}  // namespace kiv
