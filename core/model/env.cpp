/*
 * Implements the variable table's insertion, growth and removal, and the locked access to it. The
 * table takes no lock itself; the Env methods here do. Those that change a variable build the
 * event for a watched name while locked, then report it once the lock is released.
 */
#include "core/model/env.h"

#include <algorithm>

namespace kiv {

namespace {

// A copy another thread may keep: a list is shared with the run, and
// callables and plug-in objects belong to it, so they travel as text.
Value portable(const Value& v) {
  if (v.is_number() || v.is_text()) return v;
  return Value(display_form(v));
}

}  // namespace

// Keeps the table at most half used, counting unbound names, so a free entry exists and every
// probe loop ends.
void VarTable::insert(Sym name, Value&& v) {
  if ((used_ + 1) * 2 > entries_.size()) {
    // Room for twice the bound variables; names kept unbound are dropped.
    size_t capacity = 16;
    while (capacity < 4 * (count_ + 1)) capacity *= 2;
    // With 16 entries and 8 used, a ninth name triggers this: 8 bound variables need 36, so 64
    // entries; 3 bound need 16, so the size stays and only unbound names go. At most a quarter is
    // then filled, so the inserts made by rebuild cannot trigger another one.
    rebuild(capacity);
  }
  // Must follow the rebuild, which changes the mask and the shift.
  size_t i = home(name);
  while (entries_[i].name) i = (i + 1) & mask_;
  Entry& e = entries_[i];
  e.name = name;
  e.value = std::move(v);
  ++used_;
  bind(e);
}

// The capacity must be a power of two. For 16 entries the shift is 60, so a hash is the top 4 bits
// of the product. The counters restart at 0 because insert counts each entry again.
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
  // The name must stay: clearing it would end the probe for names placed further along. So used_
  // is not lowered, while the value is reset to release what it held.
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
  std::optional<StageEvent> change;
  {
    auto g = guard();
    vars_.put(name, std::move(v));
    // Built under the same lock as the write, so the event carries the value just stored.
    change = watched_change(name);
  }
  if (change) report_stage(std::move(*change));
}

bool Env::erase(Sym name) {
  std::optional<StageEvent> change;
  bool erased = false;
  {
    auto g = guard();
    erased = vars_.erase(name);
    if (erased) change = watched_change(name);
  }
  if (change) report_stage(std::move(*change));
  return erased;
}

// Watching a name twice adds it once but reports its value again. The name is in the list by then,
// so the event exists and can be dereferenced.
void Env::watch(Sym name) {
  std::optional<StageEvent> now;
  {
    auto g = guard();
    if (std::find(watched_.begin(), watched_.end(), name) == watched_.end()) watched_.push_back(name);
    now = watched_change(name);
  }
  report_stage(std::move(*now));
}

// The caller must hold the lock. A watched name that is undefined gives an event without a value.
std::optional<StageEvent> Env::watched_change(Sym name) const {
  if (watched_.empty() || std::find(watched_.begin(), watched_.end(), name) == watched_.end()) return std::nullopt;
  const Value* v = vars_.find(name);
  return StageEvent(stage_event::Variable{*name, v ? std::optional<Value>(portable(*v)) : std::nullopt});
}

// The pointer leads into `copy`, so it lasts only as long as the caller leaves that object alone.
// An undefined name leaves `copy` untouched.
const Value* Env::read_shared(Sym name, std::optional<Value>& copy) const {
  auto g = guard();
  const Value* v = vars_.find(name);
  if (!v) return nullptr;
  copy = *v;
  return &*copy;
}

std::optional<Value> Env::exchange(Sym name, Value v) {
  std::optional<StageEvent> change;
  std::optional<Value> old;
  {
    auto g = guard();
    old = vars_.exchange(name, std::move(v));
    change = watched_change(name);
  }
  if (change) report_stage(std::move(*change));
  return old;
}

// The order follows table positions, not the order in which variables were created.
std::vector<std::pair<std::string, Value>> Env::variables() const {
  auto g = guard();
  std::vector<std::pair<std::string, Value>> out;
  out.reserve(vars_.size());
  vars_.for_each([&out](Sym name, const Value& v) { out.emplace_back(*name, v); });
  return out;
}

}  // namespace kiv
