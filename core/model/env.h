// The environment of a run: the program's variables and the run's internal
// state in one object.
//
// Variables (`ver`, `botlight`, anything a plug-in stores) are in a map keyed
// by interned name. The internal entries of the environment (host callbacks,
// `_button_list`, `_func_table`, the import switches and the key-capture
// state) are typed members, which the plug-in bridge shows under their entry
// names.
//
// After a run the host keeps the environment and shares it between its
// interface thread and handler workers. It then sets `state_lock`, and every
// single read or change made through this class, and every change of a
// button record made by the executor, takes that lock. Nothing here holds it
// across a callback.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/model/node.h"
#include "core/model/records.h"
#include "core/model/stage_event.h"
#include "core/model/symbol.h"
#include "core/model/value.h"

namespace kiv {

// Data of a music request: `file` for "play", `value` for "volume" and "speed".
struct MusicData {
  std::optional<std::string> file;
  std::optional<Value> value;
};

// The host's callbacks. An empty function is an absent entry; the interpreter
// then uses its console fallback.
struct HostCallbacks {
  std::function<void(const std::string& text, std::optional<int> color)> print;       // _print_cb
  std::function<std::string(const std::string& prompt)> input;                        // _input_cb
  std::function<void()> key_start;                                                    // _key_start_cb
  std::function<void()> key_stop;                                                     // _key_stop_cb
  std::function<std::string()> key_read;                                              // _key_read_cb
  std::function<void(const std::string& action, const MusicData& data)> music;        // _music_cb
  std::function<void(const std::string& text, const std::string& keysym)> key_press;  // _key_press_cb (host only)
  // A host that plays the stage live; without it the run's lists are all.
  StageEventSink stage;
};

// Variables by interned name, in an array indexed by the name's number
// (sym_index): a loop reads and writes a handful of variables on every
// round, and each is found in one step, without hashing or probing. A
// removed variable keeps its entry, unbound, so that a function's parameters,
// bound and removed on every call, cost no more than an assignment. Adding a
// variable may move the others.
class VarTable {
 public:
  const Value* find(Sym name) const { return find_at(sym_index(name)); }
  // By the name's number, for a caller that keeps it and so spares reading
  // it through the name.
  const Value* find_at(uint32_t i) const {
    if (i >= size_) return nullptr;
    const Slot& s = slots_[i];
    return s.bound ? &s.value : nullptr;
  }
  Value* find(Sym name) { return const_cast<Value*>(static_cast<const VarTable*>(this)->find(name)); }
  void put(Sym name, Value&& v) {
    Slot& s = slot(name);
    s.value = std::move(v);
    if (!s.bound) bind(s, name);
  }
  // Stores v; the value it replaced goes to `old` (nothing when name was
  // unbound).
  void exchange(Sym name, Value&& v, std::optional<Value>& old) {
    Slot& s = slot(name);
    if (s.bound)
      old.emplace(std::move(s.value));
    else
      bind(s, name);
    s.value = std::move(v);
  }
  // `index` is sym_index(name), which the caller keeps.
  void exchange_whole(Sym name, uint32_t index, int64_t v, std::optional<Value>& old) {
    Slot& s = slot_at(index);
    if (s.bound)
      old.emplace(std::move(s.value));
    else
      bind(s, name);
    if (int64_t* whole = std::get_if<int64_t>(&s.value.v))
      *whole = v;
    else
      s.value = Value(v);
  }
  bool erase(Sym name) { return erase_at(sym_index(name)); }
  bool erase_at(uint32_t i) {
    if (i >= size_ || !slots_[i].bound) return false;
    Slot& s = slots_[i];
    s.bound = false;
    --count_;
    // A number left behind costs nothing; a text or a list is let go.
    if (!s.value.is_number()) s.value.v.emplace<std::monostate>();
    return true;
  }
  template <class F>
  void for_each(F&& f) const {
    for (const Slot& s : slots_)
      if (s.bound) f(s.name, s.value);
  }
  size_t size() const { return count_; }

 private:
  struct Slot {
    Sym name = nullptr;  // set when first bound
    bool bound = false;  // false: the variable does not exist
    Value value;         // none or a number unless bound
  };
  Slot& slot(Sym name) { return slot_at(sym_index(name)); }
  Slot& slot_at(uint32_t i) {
    if (i >= size_) [[unlikely]]
      grow(i);
    return slots_[i];
  }
  void bind(Slot& s, Sym name) {
    s.name = name;
    s.bound = true;
    ++count_;
  }
  void grow(uint32_t index);

  std::vector<Slot> slots_;
  size_t size_ = 0;   // slots_.size(), kept to spare a division on every lookup
  size_t count_ = 0;  // slots bound
};

// Function definitions by interned name, indexed by the name's number as
// the variables are. A definition the program replaces is kept for as long
// as the table lives, so a call in progress may run its body without holding
// it.
class FuncTable {
 public:
  // The definition of `name`, or null.
  const Node* find(Sym name) const {
    const uint32_t i = sym_index(name);
    return i < defs_.size() ? defs_[i].def.get() : nullptr;
  }
  void define(Sym name, NodePtr def);
  // Changes with every definition: what was looked up under one version
  // still holds while the version is the same.
  uint64_t version() const { return version_; }
  // f(name, definition) for every function defined.
  template <class F>
  void for_each(F&& f) const {
    for (const Def& d : defs_)
      if (d.def) f(*d.name, d.def);
  }

 private:
  struct Def {
    Sym name = nullptr;
    NodePtr def;
  };
  std::vector<Def> defs_;
  std::vector<NodePtr> replaced_;
  uint64_t version_ = 0;
};
using FuncTablePtr = std::shared_ptr<FuncTable>;

class Env {
 public:
  // Variables. Names are interned (never null).
  bool get(Sym name, Value& out) const;
  bool get(std::string_view name, Value& out) const { return get(intern(name), out); }
  bool has(Sym name) const;
  void set(Sym name, Value v) {
    if (!plain()) return set_shared(name, std::move(v));
    vars_.put(name, std::move(v));
  }
  void set(std::string_view name, Value v) { set(intern(name), std::move(v)); }
  // set(name, Value(i)); a whole number replacing a whole number is written
  // in place, which is what a counting loop does on every round.
  void set_whole(Sym name, int64_t i) {
    if (plain()) {
      Value* slot = vars_.find(name);
      if (slot && slot->is_int()) {
        *std::get_if<int64_t>(&slot->v) = i;
        return;
      }
    }
    set(name, Value(i));
  }
  // The same for a decimal number.
  void set_decimal(Sym name, double d) {
    if (plain()) {
      Value* slot = vars_.find(name);
      if (slot && slot->is_decimal()) {
        *std::get_if<double>(&slot->v) = d;
        return;
      }
    }
    set(name, Value(d));
  }
  // The variable itself, for a change in place that nobody needs to hear
  // of: null when the environment is shared or watched, or the variable is
  // undefined.
  Value* plain_slot(Sym name) { return plain() ? vars_.find(name) : nullptr; }
  // The same by the name's number (sym_index), which the caller keeps.
  Value* plain_slot_at(uint32_t index) { return plain() ? const_cast<Value*>(vars_.find_at(index)) : nullptr; }
  // set(name, Value(text)); a text replacing a text takes its place
  // directly, which is what a loop building a line does on every round.
  void set_text(Sym name, std::string&& text) {
    if (plain()) {
      Value* slot = vars_.find(name);
      if (slot && slot->is_text()) {
        std::get_if<std::string>(&slot->v)->swap(text);
        return;
      }
    }
    set(name, Value(std::move(text)));
  }
  bool erase(Sym name) { return erase(name, sym_index(name)); }
  // With the name's number, for a caller that keeps it (sym_index(name)).
  bool erase(Sym name, uint32_t index) {
    if (!plain()) return erase_shared(name);
    return vars_.erase_at(index);
  }
  // A variable without copying it: while the environment is not shared, a
  // pointer to the stored value, valid until a variable next changes. A
  // shared environment copies the value into `copy` under the lock instead,
  // since another thread may change it the moment the lock is released.
  // Null when the variable is undefined.
  const Value* read(Sym name, std::optional<Value>& copy) const {
    if (state_lock) return read_shared(name, copy);
    return vars_.find(name);
  }
  // The variables themselves, for readers that have checked that the
  // environment is not shared.
  const VarTable& vars() const { return vars_; }
  // Stores v and hands the value it replaced to `old` (nothing when the
  // variable was undefined): binding a parameter in one lookup.
  void exchange(Sym name, Value&& v, std::optional<Value>& old) {
    if (!plain()) return exchange_shared(name, std::move(v), old);
    vars_.exchange(name, std::move(v), old);
  }
  // The same with a copy of v: a whole number, the usual argument, is
  // written in place.
  // `index` is sym_index(name), which the caller keeps.
  [[gnu::always_inline]] void exchange_copy(Sym name, uint32_t index, const Value& v, std::optional<Value>& old) {
    if (plain() && v.is_int()) [[likely]]
      return vars_.exchange_whole(name, index, v.as_int(), old);
    exchange_copied(name, v, old);
  }
  // The same for a whole number.
  void exchange_whole(Sym name, uint32_t index, int64_t v, std::optional<Value>& old) {
    if (plain()) return vars_.exchange_whole(name, index, v, old);
    exchange(name, Value(v), old);
  }
  // exchange_copy of any other value, out of the way of the whole number.
  [[gnu::noinline]] void exchange_copied(Sym name, const Value& v, std::optional<Value>& old) {
    exchange(name, Value(v), old);
  }
  // A copy of every variable, for reports.
  std::vector<std::pair<std::string, Value>> variables() const;

  // Internal entries.
  HostCallbacks callbacks;
  ButtonListPtr button_list;           // _button_list (null: absent)
  FuncTablePtr func_table;             // _func_table (null: absent)
  bool xym = false;                    // _xym
  bool kivif = false;                  // _kivif
  bool bm = false;                     // import bm has run: random numbers in expressions
  std::optional<bool> key_open;        // _key_open
  std::optional<std::string> key_buf;  // _key_buf

  // Variables the live stage shows: a change of one is reported as a
  // stage_event::Variable through callbacks.stage. Adding one reports its
  // value at once. Takes the lock itself.
  void watch(Sym name);
  // Reports a stage event to the live host, if there is one.
  void report_stage(StageEvent&& e) const {
    if (callbacks.stage) callbacks.stage(std::move(e));
  }

  // Set by a host that shares this environment between threads.
  std::shared_ptr<std::mutex> state_lock;
  std::unique_lock<std::mutex> guard() const {
    return state_lock ? std::unique_lock<std::mutex>(*state_lock) : std::unique_lock<std::mutex>();
  }

 private:
  // Neither shared nor watched: a change is made in place and reported to
  // nobody.
  bool plain() const { return !state_lock && !watching_; }
  const Value* read_shared(Sym name, std::optional<Value>& copy) const;
  // Also the paths of a watched variable, shared or not.
  void set_shared(Sym name, Value v);
  bool erase_shared(Sym name);
  void exchange_shared(Sym name, Value&& v, std::optional<Value>& old);
  // The event for a watched variable's change, built under the lock; none
  // when `name` is not watched.
  std::optional<StageEvent> watched_change(Sym name) const;

  std::vector<Sym> watched_;  // changed under the lock, and only ever grows
  bool watching_ = false;     // !watched_.empty(), read on every change

  VarTable vars_;
};

using EnvPtr = std::shared_ptr<Env>;

}  // namespace kiv
