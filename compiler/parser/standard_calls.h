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

}  // namespace velmar
