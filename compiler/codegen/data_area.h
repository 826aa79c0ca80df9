// The tail of the output: storage for every variable, then the string constants as
// length-prefixed font codes; in a checked build, the cells of the checks.
#pragma once

#include "compiler/codegen/code_generator.h"

namespace velmar {

void WriteVariableArea(CodeGenerator& code);
void WriteStringConstants(CodeGenerator& code);
// --checks: the stack pointer saved for a stop, and the label the stack check keeps clear of.
void WriteChecksData(CodeGenerator& code);

}  // namespace velmar
