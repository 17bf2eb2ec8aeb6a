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
  std::function<void(const std::string& text, std::optional<int> color)> print;  // _print_cb
  std::function<std::string(const std::string& prompt)> input;                   // _input_cb
  std::function<void()> key_start;                                                // _key_start_cb
  std::function<void()> key_stop;                                                 // _key_stop_cb
  std::function<std::string()> key_read;                                          // _key_read_cb
  std::function<void(const std::string& action, const MusicData& data)> music;   // _music_cb
  std::function<void(const std::string& text, const std::string& keysym)> key_press;  // _key_press_cb (host only)
};

using FuncTable = std::unordered_map<std::string, NodePtr>;
using FuncTablePtr = std::shared_ptr<FuncTable>;

class Env {
 public:
  // Variables.
  bool get(Sym name, Value& out) const;
  bool get(std::string_view name, Value& out) const { return get(intern(name), out); }
  bool has(Sym name) const;
  void set(Sym name, Value v);
  void set(std::string_view name, Value v) { set(intern(name), std::move(v)); }
  bool erase(Sym name);
  // A variable without copying it: while the environment is not shared, a
  // pointer to the stored value, valid until the variable next changes. A
  // shared environment copies the value into `copy` under the lock instead,
  // since another thread may change it the moment the lock is released.
  // Null when the variable is undefined.
  const Value* read(Sym name, std::optional<Value>& copy) const {
    if (state_lock) return read_shared(name, copy);
    const auto it = vars_.find(name);
    return it == vars_.end() ? nullptr : &it->second;
  }
  // Stores v and hands back the value it replaced (nothing when the variable
  // was undefined): binding and unbinding a parameter in one lookup.
  std::optional<Value> exchange(Sym name, Value v);
  // A copy of every variable, for reports.
  std::vector<std::pair<std::string, Value>> variables() const;

  // Internal entries.
  HostCallbacks callbacks;
  ButtonListPtr button_list;  // _button_list (null: absent)
  FuncTablePtr func_table;    // _func_table (null: absent)
  bool xym = false;           // _xym
  bool kivif = false;         // _kivif
  std::optional<bool> key_open;        // _key_open
  std::optional<std::string> key_buf;  // _key_buf

  // Set by a host that shares this environment between threads.
  std::shared_ptr<std::mutex> state_lock;
  std::unique_lock<std::mutex> guard() const {
    return state_lock ? std::unique_lock<std::mutex>(*state_lock) : std::unique_lock<std::mutex>();
  }

 private:
  const Value* read_shared(Sym name, std::optional<Value>& copy) const;

  std::unordered_map<Sym, Value> vars_;
};

using EnvPtr = std::shared_ptr<Env>;

}  // namespace kiv
