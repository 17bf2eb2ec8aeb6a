#include "core/model/env.h"

namespace kiv {

void VarTable::insert(Sym name, Value&& v) {
  if ((count_ + 1) * 2 > entries_.size()) grow();
  size_t i = home(name);
  while (entries_[i].name) i = (i + 1) & mask_;
  entries_[i].name = name;
  entries_[i].value = std::move(v);
  ++count_;
}

void VarTable::grow() {
  const size_t capacity = entries_.empty() ? 16 : entries_.size() * 2;
  std::vector<Entry> old(capacity);
  old.swap(entries_);
  mask_ = capacity - 1;
  shift_ = 64 - static_cast<unsigned>(__builtin_ctzll(capacity));
  count_ = 0;
  for (Entry& e : old)
    if (e.name) insert(e.name, std::move(e.value));
}

// Later entries of the probe run move back into the gap, so that no run is
// ever broken by a free entry and lookups need no tombstones.
bool VarTable::erase(Sym name) {
  if (count_ == 0) return false;
  size_t gap = home(name);
  while (entries_[gap].name != name) {
    if (!entries_[gap].name) return false;
    gap = (gap + 1) & mask_;
  }
  for (size_t j = (gap + 1) & mask_; entries_[j].name; j = (j + 1) & mask_) {
    // The entry at j may fill the gap unless its home lies cyclically in (gap, j].
    const size_t from_home = (j - home(entries_[j].name)) & mask_;
    const size_t from_gap = (j - gap) & mask_;
    if (from_home >= from_gap) {
      entries_[gap] = std::move(entries_[j]);
      gap = j;
    }
  }
  entries_[gap].name = nullptr;
  entries_[gap].value = Value();
  --count_;
  return true;
}

bool Env::get(Sym name, Value& out) const {
  auto g = guard();
  const Value* v = vars_.find(name);
  if (!v) return false;
  out = *v;
  return true;
}

bool Env::has(Sym name) const {
  auto g = guard();
  return vars_.find(name) != nullptr;
}

void Env::set_shared(Sym name, Value v) {
  auto g = guard();
  vars_.put(name, std::move(v));
}

bool Env::erase(Sym name) {
  auto g = guard();
  return vars_.erase(name);
}

const Value* Env::read_shared(Sym name, std::optional<Value>& copy) const {
  auto g = guard();
  const Value* v = vars_.find(name);
  if (!v) return nullptr;
  copy = *v;
  return &*copy;
}

std::optional<Value> Env::exchange(Sym name, Value v) {
  auto g = guard();
  Value* slot = vars_.find(name);
  if (!slot) {
    vars_.insert(name, std::move(v));
    return std::nullopt;
  }
  std::optional<Value> old(std::move(*slot));
  *slot = std::move(v);
  return old;
}

std::vector<std::pair<std::string, Value>> Env::variables() const {
  auto g = guard();
  std::vector<std::pair<std::string, Value>> out;
  out.reserve(vars_.size());
  vars_.for_each([&out](Sym name, const Value& v) { out.emplace_back(*name, v); });
  return out;
}

}  // namespace kiv
