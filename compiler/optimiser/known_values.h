// Reloads of a variable that HL or DE already holds, over one run of straight code: a load
// into the pair that holds it goes, a load into the other pair becomes a register copy.
#pragma once

#include <vector>

#include "compiler/optimiser/asm_line.h"

namespace velmar {

// Rewrites `lines` in place; true when it changed any.
bool DropKnownReloads(std::vector<AsmLine>& lines);

}  // namespace velmar
