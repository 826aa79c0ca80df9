// The argument list of a call: "(" argument { "," argument } ")", or nothing when no "("
// follows the name. A count outside what the callee takes ends the compilation with
// "Wrong number of parameters", as soon as the list shows it.
#pragma once

#include <cstdint>
#include <functional>

#include "compiler/parser/compiler_state.h"

namespace velmar {

// Compiles each argument with `compileArgument`, given its place (0, 1, ...), with no
// relations allowed in it; gives the count, which lies in min..max.
int CompileCallArguments(CompilerState& state, int min, int max,
                         const std::function<void(int place)>& compileArgument);

// Number arguments, the most common kind: each an expression; every one but the last is
// pushed, the last stays in HL.
int CompileValueArguments(CompilerState& state, int min, int max);

[[noreturn]] void ReportWrongArgumentCount(CompilerState& state);

}  // namespace velmar
