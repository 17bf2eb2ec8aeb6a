/*
 * Holds the environment's locked paths, used when it is shared or watched, and the growth of its
 * tables. A change alters the table and builds its stage event under the lock, then reports the
 * event after release, so a callback may use the environment again without blocking on its own
 * thread.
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

void VarTable::grow(uint32_t index) {
  // Capacity doubles from at least 16 until the index fits: index 40 in a table of 16 goes to 32,
  // then 64.
  size_t capacity = std::max<size_t>(16, slots_.size());
  while (capacity <= index) capacity *= 2;
  slots_.resize(capacity);
  size_ = capacity;
}

void FuncTable::define(Sym name, NodePtr def) {
  const uint32_t i = sym_index(name);
  if (i >= defs_.size()) defs_.resize(std::max<size_t>(i + 1, 2 * defs_.size()));
  Def& slot = defs_[i];
  // Defining the same node again keeps no extra reference, yet the version still rises.
  if (slot.def && slot.def != def) replaced_.push_back(std::move(slot.def));
  slot = {name, std::move(def)};
  ++version_;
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
    change = watched_change(name);
  }
  if (change) report_stage(std::move(*change));
}

bool Env::erase_shared(Sym name) {
  std::optional<StageEvent> change;
  bool erased = false;
  {
    auto g = guard();
    erased = vars_.erase(name);
    // Removing a variable that was not bound changes nothing, so no event is made.
    if (erased) change = watched_change(name);
  }
  if (change) report_stage(std::move(*change));
  return erased;
}

void Env::watch(Sym name) {
  std::optional<StageEvent> now;
  {
    auto g = guard();
    // Watching a name twice adds no second entry but reports its value again.
    if (std::find(watched_.begin(), watched_.end(), name) == watched_.end()) watched_.push_back(name);
    watching_ = true;
    now = watched_change(name);
  }
  // Dereferencing is sound here: the name is in watched_ by now, so watched_change returned an
  // event.
  report_stage(std::move(*now));
}

std::optional<StageEvent> Env::watched_change(Sym name) const {
  if (watched_.empty() || std::find(watched_.begin(), watched_.end(), name) == watched_.end()) return std::nullopt;
  const Value* v = vars_.find(name);
  // An unbound variable gives an event without a value, which is how a removal is reported.
  return StageEvent(stage_event::Variable{*name, v ? std::optional<Value>(portable(*v)) : std::nullopt});
}

const Value* Env::read_shared(Sym name, std::optional<Value>& copy) const {
  auto g = guard();
  const Value* v = vars_.find(name);
  if (!v) return nullptr;
  copy = *v;
  // The pointer leads into the caller's `copy`, so it lasts only as long as that does.
  return &*copy;
}

void Env::exchange_shared(Sym name, Value&& v, std::optional<Value>& old) {
  std::optional<StageEvent> change;
  {
    auto g = guard();
    // The old value is moved out before the event is built, so the event carries the new one.
    vars_.exchange(name, std::move(v), old);
    change = watched_change(name);
  }
  if (change) report_stage(std::move(*change));
}

std::vector<std::pair<std::string, Value>> Env::variables() const {
  auto g = guard();
  std::vector<std::pair<std::string, Value>> out;
  out.reserve(vars_.size());
  vars_.for_each([&out](Sym name, const Value& v) { out.emplace_back(*name, v); });
  return out;
}

}  // namespace kiv
