#include "core/model/env.h"

namespace kiv {

void VarTable::insert(Sym name, Value&& v) {
  if ((used_ + 1) * 2 > entries_.size()) {
    // Room for twice the bound variables; names kept unbound are dropped.
    size_t capacity = 16;
    while (capacity < 4 * (count_ + 1)) capacity *= 2;
    rebuild(capacity);
  }
  size_t i = home(name);
  while (entries_[i].name) i = (i + 1) & mask_;
  Entry& e = entries_[i];
  e.name = name;
  e.value = std::move(v);
  ++used_;
  bind(e);
}

void VarTable::rebuild(size_t capacity) {
  std::vector<Entry> old(capacity);
  old.swap(entries_);
  mask_ = capacity - 1;
  shift_ = 64 - static_cast<unsigned>(__builtin_ctzll(capacity));
  used_ = 0;
  count_ = 0;
  for (Entry& e : old)
    if (e.bound) insert(e.name, std::move(e.value));
}

std::optional<Value> VarTable::exchange(Sym name, Value&& v) {
  Entry* e = const_cast<Entry*>(locate(name));
  if (!e) {
    insert(name, std::move(v));
    return std::nullopt;
  }
  if (!e->bound) {
    e->value = std::move(v);
    bind(*e);
    return std::nullopt;
  }
  std::optional<Value> old(std::move(e->value));
  e->value = std::move(v);
  return old;
}

bool VarTable::erase(Sym name) {
  Entry* e = const_cast<Entry*>(locate(name));
  if (!e || !e->bound) return false;
  e->bound = false;
  e->value.v.emplace<std::monostate>();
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
  return vars_.exchange(name, std::move(v));
}

std::vector<std::pair<std::string, Value>> Env::variables() const {
  auto g = guard();
  std::vector<std::pair<std::string, Value>> out;
  out.reserve(vars_.size());
  vars_.for_each([&out](Sym name, const Value& v) { out.emplace_back(*name, v); });
  return out;
}

}  // namespace kiv
