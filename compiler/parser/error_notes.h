// Notes that explain a compile error by what the compiler knew when it stopped: the name that
// is not declared and where it stands, the reserved word used as a name, the standard name
// misspelt, used as the other kind, or called with the wrong number of arguments.
#pragma once

#include "compiler/errors.h"
#include "compiler/parser/compiler_state.h"

namespace velmar {

// Adds to `error`, raised while `state` was compiled, the notes that apply to it.
void AddErrorNotes(const CompilerState& state, CompileError& error);

}  // namespace velmar
