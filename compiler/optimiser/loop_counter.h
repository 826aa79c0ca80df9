// A FOR loop's variable kept in BC while its body runs, when the body calls nothing, never
// touches B or C, never writes the variable and never jumps out of the loop; and a loop
// whose limit is a number that its body cannot change compared with that number.
#pragma once

#include <string>
#include <vector>

#include "compiler/optimiser/asm_line.h"

namespace velmar {

// What the code generator's tags say of a FOR loop: the memory operands of its variable
// and of its limit variable, as the tagged stores write them, and the number that straight
// code before the loop's head stored in the limit, empty when it stored none.
struct ForLoop {
    std::string Variable;
    std::string Limit;
    std::string LimitNumber;
};

// `lines` run from the loop's head label, lines[head], to its closing "jp nc,HEAD", the
// last line.

// Rewrites the loop and returns true when it qualifies.
bool KeepCounterInBC(std::vector<AsmLine>& lines, size_t head, const ForLoop& loop);

// For a loop left in memory: its test compares with the number itself when nothing in the
// body can write the limit variable (no mention of it, no call of a procedure).
void CompareWithConstantLimit(std::vector<AsmLine>& lines, size_t head, const ForLoop& loop);

}  // namespace velmar
