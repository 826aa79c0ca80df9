// The peephole matcher: runs the rule table to a fixed point over one run of code.
#pragma once

#include <string>
#include <vector>

#include "compiler/optimiser/asm_line.h"

namespace velmar {

// Rewrites `lines` in place. `endsRun` says whether a label or an unconditional jump
// follows them (no register is live there). The names of the rules that fired are added
// to `fired` when it is given.
void RunPeephole(std::vector<AsmLine>& lines, bool endsRun,
                 std::vector<std::string>* fired = nullptr);

// The rules once more over lines[from] to the end, after which a label follows (a loop's
// exit): for lines that a loop rewrite changed.
void RunPeepholeFrom(std::vector<AsmLine>& lines, size_t from);

}  // namespace velmar
