// The tail of the output: storage for every variable, then the string constants as
// length-prefixed font codes; in a checked build, what its stack checks name.
#pragma once

#include "compiler/codegen/code_generator.h"

namespace velmar {

void WriteVariableArea(CodeGenerator& code);
void WriteStringConstants(CodeGenerator& code);
// --checks, behind the first jump: the cell that keeps BASIC's stack pointer for a stop. It is
// the lowest address the program owns, which a stack running down reaches last.
void WriteProgramStackCell(CodeGenerator& code);
// --checks: the stack room of each block, and the label the stack checks keep clear of.
void WriteChecksData(CodeGenerator& code);

}  // namespace velmar
