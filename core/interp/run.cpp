// Run entry points (stub).
#include "core/interp/run.h"

#include <atomic>

#include "core/parser/parse.h"

namespace kiv {

namespace {
std::atomic<bool> g_interrupt{false};
}

void request_interrupt() { g_interrupt.store(true, std::memory_order_relaxed); }
void clear_interrupt() { g_interrupt.store(false, std::memory_order_relaxed); }
bool interrupt_requested() { return g_interrupt.load(std::memory_order_relaxed); }

RunResult run_kiv(std::string_view source, const RunExtras* extras) {
  RunResult r{std::make_shared<OutputList>(), {}, std::make_shared<ButtonList>(), std::make_shared<Env>(),
              std::make_shared<MoveList>(), std::make_shared<PopupList>()};
  ParseResult p = parse(source);
  if (!p.nodes) {
    r.errors = std::move(p.errors);
    return r;
  }
  return r;
}

std::optional<std::string> run_handler(const NodeList&, const EnvPtr&, const OutputListPtr&, const ButtonListPtr&,
                                       ButtonListPtr, MoveListPtr, PopupListPtr) {
  return std::nullopt;
}

}  // namespace kiv
