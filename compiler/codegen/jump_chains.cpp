/*
 * Builds a held condition's jump lines and patches their labels once every target is known. A
 * chain is an index into JoinedTo and Labels, and joined chains share a root found by following
 * JoinedTo. EmitChainJump records each jp line it writes under its chain. FixChain or NameChain
 * gives a root its label. Every call here except HoldCondition expects code.Condition to be
 * engaged; ReleaseCondition appends labels and writes the lines on.
 */
#include "compiler/codegen/jump_chains.h"

#include <utility>

#include "compiler/codegen/code_generator.h"
#include "compiler/codegen/emitter.h"

namespace velmar {

namespace {

// Follows JoinedTo without shortening the path, so finding a root costs the length of the join
// chain.
Chain Root(const HeldCondition& held, Chain chain) {
    while (held.JoinedTo[chain] != chain) chain = held.JoinedTo[chain];
    return chain;
}

}  // namespace

void HoldCondition(CodeGenerator& code) { code.Condition.emplace(); }

Chain EmitChainJump(CodeGenerator& code, uint8_t op, Chain chain) {
    HeldCondition& held = *code.Condition;
    if (chain == kNoChain) {
        // A new chain takes the next index, points to itself and starts with no label.
        chain = static_cast<Chain>(held.JoinedTo.size());
        held.JoinedTo.push_back(chain);
        held.Labels.emplace_back();
    }
    size_t first = held.Lines.size();
    EmitOp(code, op);
    // Only lines with the Jp mnemonic are recorded, and a template may emit more than one of them.
    for (size_t line = first; line < held.Lines.size(); ++line)
        if (held.Lines[line].Parts.Mnemonic == MnemonicId::Jp) held.Jumps.push_back({line, chain});
    return chain;
}

Chain JoinChains(CodeGenerator& code, Chain first, Chain second) {
    if (first == kNoChain) return second;
    if (second == kNoChain) return first;
    HeldCondition& held = *code.Condition;
    // Points the second chain's root at the first's. A label named on either chain before or after
    // the join then lands on the single root.
    held.JoinedTo[Root(held, second)] = Root(held, first);
    return first;
}

void FixChain(CodeGenerator& code, Chain chain) {
    if (chain == kNoChain) return;
    std::string label = NewLabel(code);
    NameChain(code, chain, label);
    EmitOp(code, opLabel, 0, label);
}

void NameChain(CodeGenerator& code, Chain chain, const std::string& label) {
    if (chain == kNoChain) return;
    HeldCondition& held = *code.Condition;
    held.Labels[Root(held, chain)] = label;
}

void ReleaseCondition(CodeGenerator& code) {
    // Condition is reset before the write, otherwise WriteCodeLine would send the lines back into
    // the held condition they came from.
    HeldCondition held = std::move(*code.Condition);
    code.Condition.reset();
    for (const HeldCondition::Jump& jump : held.Jumps)
        held.Lines[jump.Line].Text += held.Labels[Root(held, jump.To)];
    WriteCodeLines(code, held.Lines);
}

}  // namespace velmar
