// The tail of the output: storage for every variable, then the string constants as
// length-prefixed font codes; in a checked build, the cells of the checks.
#pragma once

#include "compiler/tables/compiler_state.h"

namespace velmar {

void WriteVariableArea(CompilerState& state);
void WriteStringConstants(CompilerState& state);
// --checks: the stack pointer saved for a stop, and the label the stack check keeps clear of.
void WriteChecksData(CompilerState& state);

}  // namespace velmar
