#include "core/interp/code.h"
#include "core/interp/expr.h"

namespace kiv {

EvalResult eval_expr(std::string_view text, const Env& env, std::optional<bool> kivif_ok) {
  const CompiledPtr c = compile(text, Purpose::Condition);
  Registers regs;
  Frame f(env, regs.get(c->registers()), kivif_ok ? *kivif_ok : kivif_switch(env));
  const Value* v = evaluate(*c, f);
  if (!v) {
    forget_noted_fault();  // the caller has the message; no statement failed
    return EvalResult::fail(std::move(*f.message));
  }
  return EvalResult::of(*v);
}

}  // namespace kiv
