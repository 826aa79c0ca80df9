// The tail of the output: storage for every variable, then the string constants as
// length-prefixed font codes.
#pragma once

#include "compiler/codegen/code_generator.h"

namespace velmar {

void WriteVariableArea(CodeGenerator& code);
void WriteStringConstants(CodeGenerator& code);

}  // namespace velmar
