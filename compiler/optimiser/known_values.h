// Reloads of a variable that HL or DE already holds, over one run of straight code: a load
// into the pair that holds it goes, a load into the other pair becomes a register copy.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "compiler/optimiser/asm_line.h"

namespace velmar {

// The memory operands ("(_S0)") of variables whose word reaches into the next variable, as
// the code generator tags their loads and stores. Every other variable's word is its own
// two bytes, which no store to another name touches.
using WideVariables = std::set<std::string, std::less<>>;

// Rewrites `lines` in place; true when it changed any.
bool DropKnownReloads(std::vector<AsmLine>& lines, const WideVariables& wide);

}  // namespace velmar
