// The pool of string literals (named _STR0, _STR1, ... by row), the L-label counter,
// and the decimal text used for every number the compiler writes.
#pragma once

#include <cstdint>
#include <string>

#include "compiler/tables/compiler_state.h"

namespace velmar {

std::string AddStringConst(CompilerState& state, const std::string& text);
std::string NewLabel(CompilerState& state);
std::string DecimalText(int32_t value);

}  // namespace velmar
