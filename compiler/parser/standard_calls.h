// The compilers of the standard names' calls, one for each row of the table in
// standard_names.cpp; each is entered on the token after the name.
#pragma once

#include "compiler/parser/standard_names.h"

namespace velmar {

// Memory by address (memory_access.cpp).
void CompilePeek(CompilerState& state, const StandardName& name);
void CompileDpeek(CompilerState& state, const StandardName& name);
void CompilePoke(CompilerState& state, const StandardName& name);
void CompileDpoke(CompilerState& state, const StandardName& name);
void CompileAddr(CompilerState& state, const StandardName& name);

// The Spectrum's keys, clock, random numbers, sound and pixels (machine_names.cpp).
// Number arguments, each but the last pushed, then the row's operation.
void CompileValueCall(CompilerState& state, const StandardName& name);
void CompileFrames(CompilerState& state, const StandardName& name);
void CompileRandomize(CompilerState& state, const StandardName& name);

// Strings and numbers (string_functions.cpp): LENGTH, POS, VAL and VALOK give numbers; CHR,
// STR and COPY are string operands.
void CompileLength(CompilerState& state, const StandardName& name);
void CompilePos(CompilerState& state, const StandardName& name);
void CompileVal(CompilerState& state, const StandardName& name);
void CompileValOk(CompilerState& state, const StandardName& name);
void CompileChr(CompilerState& state, const StandardName& name);
void CompileStr(CompilerState& state, const StandardName& name);
void CompileCopy(CompilerState& state, const StandardName& name);

}  // namespace velmar
