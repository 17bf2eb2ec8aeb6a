// Ctrl+C in a console run: the first press asks the interpreter to stop (the
// run then ends with its "用户中断 (Ctrl+C)" diagnostic); a second press ends
// the process at once, in case the program is stuck where it cannot notice.
#pragma once

namespace kiv::cli {

void install_interrupt_handler();

}  // namespace kiv::cli
