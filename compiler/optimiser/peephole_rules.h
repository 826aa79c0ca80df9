// The optimiser's rewrites as data: each rule the lines it matches, the lines it writes
// instead, the registers and flags that must be dead after the match, and what it saves.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/optimiser/asm_line.h"
#include "compiler/optimiser/register_use.h"

namespace velmar {

// In Match and Replace, %1..%9 stand for any operand text that names no register, #1..#9
// for an immediate one (a number or a label's address, not memory). A variable names the same
// text wherever it appears in one rule. Patterns are written without blanks in operands.
// The texts bound to the variables of a match, by their digit.
using RuleVariables = std::array<std::string_view, 10>;

struct PeepholeRule {
    const char* Name;
    std::vector<const char*> Match;
    std::vector<const char*> Replace;
    RegisterSet DeadAfter;  // must not be read after the matched lines before written
    int SavedTStates;       // per execution of the matched lines
    int SavedBytes;
    bool (*Holds)(const RuleVariables&) = nullptr;  // a further condition on the variables
    // Writes the replacement from the variables where no fixed text can (Replace is empty).
    void (*Expand)(const RuleVariables&, std::vector<AsmLine>& lines) = nullptr;
};

const std::vector<PeepholeRule>& PeepholeRules();

}  // namespace velmar
