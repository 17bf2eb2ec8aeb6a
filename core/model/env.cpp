#include "core/model/env.h"

namespace kiv {

bool Env::get(Sym name, Value& out) const {
  auto g = guard();
  auto it = vars_.find(name);
  if (it == vars_.end()) return false;
  out = it->second;
  return true;
}

bool Env::has(Sym name) const {
  auto g = guard();
  return vars_.count(name) != 0;
}

void Env::set(Sym name, Value v) {
  auto g = guard();
  vars_[name] = std::move(v);
}

bool Env::erase(Sym name) {
  auto g = guard();
  return vars_.erase(name) != 0;
}

const Value* Env::read_shared(Sym name, std::optional<Value>& copy) const {
  auto g = guard();
  const auto it = vars_.find(name);
  if (it == vars_.end()) return nullptr;
  copy = it->second;
  return &*copy;
}

std::optional<Value> Env::exchange(Sym name, Value v) {
  auto g = guard();
  auto [it, inserted] = vars_.try_emplace(name, std::move(v));
  if (inserted) return std::nullopt;
  std::optional<Value> old(std::move(it->second));
  it->second = std::move(v);
  return old;
}

std::vector<std::pair<std::string, Value>> Env::variables() const {
  auto g = guard();
  std::vector<std::pair<std::string, Value>> out;
  out.reserve(vars_.size());
  for (const auto& [k, v] : vars_) out.emplace_back(*k, v);
  return out;
}

}  // namespace kiv
