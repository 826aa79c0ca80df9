// The tail of the output: storage for every variable, then the string constants as
// length-prefixed font codes.
#pragma once

#include "compiler/tables/compiler_state.h"

namespace velmar {

void WriteVariableArea(CompilerState& state);
void WriteStringConstants(CompilerState& state);

}  // namespace velmar
