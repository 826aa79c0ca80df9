// The window's compile command: dialog, one compilation, and what each outcome does.
#pragma once

#include <optional>

namespace velmar {

// Runs the command on the calling (window) thread, with -O when `optimise`. Returns the exit
// code when the program is to end, nothing when the window goes back to idle.
std::optional<int> RunCompileCommand(bool optimise);

}  // namespace velmar
