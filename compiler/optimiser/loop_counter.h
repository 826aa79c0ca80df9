// A FOR loop's variable kept in BC while its body runs, when the body calls nothing, never
// touches B or C, never writes the variable and never jumps out of the loop.
#pragma once

#include <vector>

#include "compiler/optimiser/asm_line.h"

namespace velmar {

// `lines` run from the loop's head label, lines[head], to its closing "jp nc,HEAD", the
// last line. Rewrites them and returns true when the loop qualifies.
bool KeepCounterInBC(std::vector<AsmLine>& lines, size_t head);

}  // namespace velmar
