#include "core/model/symbol.h"

#include <deque>
#include <mutex>
#include <unordered_map>

namespace kiv {

namespace {
struct Table {
  std::mutex mu;
  std::deque<InternedName> names;                     // element addresses are stable
  std::unordered_map<std::string_view, Sym> by_text;  // keys point into `names`
};
Table& table() {
  static Table* t = new Table;  // never destroyed: workers may outlive main
  return *t;
}
}  // namespace

Sym intern(std::string_view name) {
  Table& t = table();
  std::lock_guard lock(t.mu);
  if (auto it = t.by_text.find(name); it != t.by_text.end()) return it->second;
  InternedName& n = t.names.emplace_back();
  n.text = std::string(name);
  n.index = static_cast<uint32_t>(t.names.size() - 1);
  t.by_text.emplace(n.text, &n.text);
  return &n.text;
}

}  // namespace kiv
