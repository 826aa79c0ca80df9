// The Z80 instruction emitter: every line of generated code comes from a row of the
// catalogue (op_catalogue.h), written with EmitOp, which also marks the library sections the
// lines call. The lines go out one at a time through WriteCodeLine, tagged with their row.
#pragma once

#include <cstdint>
#include <string>

#include "compiler/codegen/code_generator.h"
#include "compiler/codegen/op_catalogue.h"

namespace velmar {

// An instruction line that no catalogue row writes: the two header lines.
void EmitLine(CodeGenerator& code, const std::string& text);
void EmitOp(CodeGenerator& code, uint8_t op, int32_t number = 0, const std::string& text = "");

// The bytes a load or store of a plain variable moves: the Size of its type. A name that is
// not in the symbol table ends the compilation.
uint16_t VariableSize(CodeGenerator& code, const std::string& name);

}  // namespace velmar
