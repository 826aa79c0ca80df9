// Reloads of a variable that HL or DE already holds, over one run of straight code: a load
// into the pair that holds it goes, a load into the other pair becomes a register copy.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/optimiser/asm_line.h"

namespace velmar {

// The memory operands ("(_S0)") of variables whose word reaches into the next variable, as
// the code generator tags their loads and stores. Every other variable's word is its own
// two bytes, which no store to another name touches.
using WideVariables = std::set<std::string, std::less<>>;

// The word variable ("(_I)") each pair is known to hold; empty when none is known. The
// texts are the lines' own, which stay in the optimiser's arena while it holds them.
struct KnownPairs {
    std::string_view Hl, De;

    std::string_view& Of(RegisterSet pair) { return pair == kRegHL ? Hl : De; }
    bool Any() const { return !Hl.empty() || !De.empty(); }
    void Forget() { Hl = De = {}; }
};

// Rewrites `lines` in place; true when it changed any. `pairs`, when given, says what the
// pairs hold before the lines, and is left saying what they hold after them.
bool DropKnownReloads(std::vector<AsmLine>& lines, const WideVariables& wide,
                      KnownPairs* pairs = nullptr);

// What the pairs hold after `lines`, from `entry` before them.
KnownPairs KnownAfter(std::vector<AsmLine> lines, const WideVariables& wide, KnownPairs entry);

}  // namespace velmar
