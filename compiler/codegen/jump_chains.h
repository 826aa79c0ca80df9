// A condition's jumps whose targets are not placed yet: Wirth's fixup chains, in assembler
// text. Each jump joins a chain, and a chain is fixed where its jumps lead; a label is named
// before its place is known, so the condition's lines are held until it ends, and each jump
// is then written with the label of its chain.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "compiler/codegen/output_stage.h"

namespace velmar {

struct CodeGenerator;

using Chain = int32_t;
constexpr Chain kNoChain = -1;

struct HeldCondition {
    struct Jump {
        size_t Line;  // into Lines: the jump instruction, written without its label
        Chain To;
    };
    std::vector<KeptLine> Lines;
    std::vector<Jump> Jumps;
    std::vector<Chain> JoinedTo;      // of each chain: the chain it joined, or itself
    std::vector<std::string> Labels;  // of each chain that leads somewhere: its label
};

// Holds the code lines from here until ReleaseCondition.
void HoldCondition(CodeGenerator& code);
// Writes the jump `op` (a conditional jump or opJump) to `chain`, started first when it is
// kNoChain; gives the chain.
Chain EmitChainJump(CodeGenerator& code, uint8_t op, Chain chain);
// One chain of the jumps of both; either may be kNoChain.
Chain JoinChains(CodeGenerator& code, Chain first, Chain second);
// The chain's jumps lead here: a new label, written here. Nothing for kNoChain.
void FixChain(CodeGenerator& code, Chain chain);
// The chain's jumps lead to `label`, which the caller places.
void NameChain(CodeGenerator& code, Chain chain, const std::string& label);
// Writes the held lines on, each jump with its chain's label.
void ReleaseCondition(CodeGenerator& code);

}  // namespace velmar
