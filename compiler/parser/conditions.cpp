// Conditions: relations and values joined by OR, AND and NOT, which bind in that order from
// the loosest, all looser than the relations. Each is an item with two chains of jumps not
// yet placed (jump_chains.h), one taken when it is false and one when it is true, and the
// test still open where it falls through. AND writes its left operand's jumps for false and
// fixes the true chain at its right operand; OR writes the jumps for true and fixes the
// false chain there; NOT swaps the chains and turns the open test round. The statement fixes
// what is left: the true chain right after the condition, the false chain at its exit label.
// A condition without AND, OR or NOT thus writes its jumps as they always were.
#include <utility>

#include "compiler/codegen/emitter.h"
#include "compiler/codegen/jump_chains.h"
#include "compiler/parser/nesting_guard.h"
#include "compiler/parser/parser.h"
#include "compiler/reader/error_report.h"
#include "compiler/scanner/scanner.h"
#include "compiler/scanner/token_table.h"

namespace velmar {

namespace {

OpenTest Inverse(OpenTest test) {
    switch (test) {
        case OpenTest::Equal: return OpenTest::NotEqual;
        case OpenTest::Greater: return OpenTest::LessEqual;
        case OpenTest::Less: return OpenTest::GreaterEqual;
        case OpenTest::LessEqual: return OpenTest::Greater;
        case OpenTest::GreaterEqual: return OpenTest::Less;
        case OpenTest::NotEqual: return OpenTest::Equal;
        case OpenTest::NonZero: return OpenTest::Zero;
        case OpenTest::Zero: return OpenTest::NonZero;
        case OpenTest::True: return OpenTest::False;
        case OpenTest::False: break;
    }
    return OpenTest::True;
}

// ">=" must let equality fall through: its zero test jumps over the carry test to a local
// label. Each ">=" under the same exit label gets a label of its own.
Chain EmitGreaterEqualFalseJumps(CompilerState& state, Chain chain) {
    const std::string& exit = state.ExitLabels.back();
    if (state.GreaterEqualExit != exit) {
        state.GreaterEqualExit = exit;
        state.GreaterEqualLabels = 0;
    }
    int number = ++state.GreaterEqualLabels;
    std::string local = exit + "_" + DecimalText(number);
    EmitOp(state, opLogical, 0, local);
    chain = EmitChainJump(state, opIfNotJumpTo, chain);
    EmitOp(state, opLabel, 0, local);
    return chain;
}

// The jumps to `chain` taken when `test` fails. After opGreater the zero flag says
// left = right and the carry left > right; after opTestValue zero says the value is 0.
Chain EmitFalseJumps(CompilerState& state, OpenTest test, Chain chain) {
    switch (test) {
        case OpenTest::Equal:
        case OpenTest::Zero: return EmitChainJump(state, opLogicalNot, chain);
        case OpenTest::Greater: return EmitChainJump(state, opIfNotJumpTo, chain);
        case OpenTest::Less:
            chain = EmitChainJump(state, opLogical, chain);
            return EmitChainJump(state, opIfJumpTo, chain);
        case OpenTest::LessEqual: return EmitChainJump(state, opIfJumpTo, chain);
        case OpenTest::GreaterEqual: return EmitGreaterEqualFalseJumps(state, chain);
        case OpenTest::NotEqual:
        case OpenTest::NonZero: return EmitChainJump(state, opLogical, chain);
        case OpenTest::False: return EmitChainJump(state, opJump, chain);
        case OpenTest::True: break;
    }
    return chain;
}

void JumpIfFalse(CompilerState& state, ConditionItem& item) {
    item.False = EmitFalseJumps(state, item.Open, item.False);
    item.Open = OpenTest::True;
}

void JumpIfTrue(CompilerState& state, ConditionItem& item) {
    item.True = EmitFalseJumps(state, Inverse(item.Open), item.True);
    item.Open = OpenTest::False;
}

// An operand that no relation decides holds when its value is not zero.
void TestValue(CompilerState& state, ConditionItem& item) {
    if (item.Logical || item.HasRelation) return;
    EmitOp(state, opTestValue);
    item.Open = OpenTest::NonZero;
    item.HasRelation = true;
}

// Makes `item` the operand whose relations jump into its chains, while it lives.
class OperandScope {
public:
    OperandScope(CompilerState& state, ConditionItem& item) : state_(state), outer_(state.Operand) {
        state_.Operand = &item;
    }
    ~OperandScope() { state_.Operand = outer_; }
    OperandScope(const OperandScope&) = delete;
    OperandScope& operator=(const OperandScope&) = delete;

private:
    CompilerState& state_;
    ConditionItem* outer_;
};

ConditionItem CompileConditionOperand(CompilerState& state) {
    ConditionItem item;
    OperandScope operand(state, item);
    CompileExpression(state);
    return item;
}

ConditionItem CompileNotCondition(CompilerState& state) {
    if (state.Token != tkNot) return CompileConditionOperand(state);
    NestingGuard guard(state);
    ExpectToken(state, tkNot);
    ConditionItem item = CompileNotCondition(state);
    TestValue(state, item);
    std::swap(item.False, item.True);
    item.Open = Inverse(item.Open);
    item.Logical = true;
    return item;
}

// Operands joined by `word`, AND or OR. The left one's jumps for the outcome that decides
// the whole (false for AND, true for OR) are written, and its other chain is fixed where the
// right one begins; the whole then holds both operands' deciding chains.
ConditionItem CompileJoined(CompilerState& state, uint8_t word,
                            ConditionItem (*compileOperand)(CompilerState&)) {
    bool isAnd = word == tkAnd;
    ConditionItem item = compileOperand(state);
    while (state.Token == word) {
        ExpectToken(state, word);
        TestValue(state, item);
        if (isAnd) JumpIfFalse(state, item);
        else JumpIfTrue(state, item);
        FixChain(state, isAnd ? item.True : item.False);
        ConditionItem right = compileOperand(state);
        TestValue(state, right);
        Chain& deciding = isAnd ? right.False : right.True;
        deciding = JoinChains(state, isAnd ? item.False : item.True, deciding);
        item = right;
        item.Logical = true;
    }
    return item;
}

ConditionItem CompileAndCondition(CompilerState& state) {
    return CompileJoined(state, tkAnd, CompileNotCondition);
}

// A lone operand comes back as it is: only the statement, or the group around it, knows
// whether its value must be tested.
ConditionItem CompileOrCondition(CompilerState& state) {
    return CompileJoined(state, tkOr, CompileAndCondition);
}

}  // namespace

void CompileCondition(CompilerState& state) {
    HoldCondition(state);
    state.RelationsAllowed = true;
    ConditionItem item = CompileOrCondition(state);
    state.RelationsAllowed = false;
    TestValue(state, item);
    JumpIfFalse(state, item);
    FixChain(state, item.True);
    NameChain(state, item.False, state.ExitLabels.back());
    ReleaseCondition(state);
}

static_assert(tkNotEqual - tkEqual == static_cast<int>(OpenTest::NotEqual),
              "the relations' tests in the order of their tokens");

void OpenRelation(CompilerState& state, uint8_t relation) {
    state.Operand->Open = static_cast<OpenTest>(relation - tkEqual);
    state.Operand->HasRelation = true;
}

void CloseRelation(CompilerState& state) {
    if (state.Operand) JumpIfFalse(state, *state.Operand);
}

void CompileParenthesisedCondition(CompilerState& state) {
    ConditionItem& outer = *state.Operand;
    ExpectToken(state, tkLParen);
    ConditionItem inner = CompileOrCondition(state);
    ExpectToken(state, tkRParen);
    if (inner.Logical && (IsAddOp(state.Token) || IsMulOp(state.Token) || IsRelOp(state.Token)))
        AbortCompile(state, "Uncompatible type");
    outer.False = JoinChains(state, outer.False, inner.False);
    outer.True = JoinChains(state, outer.True, inner.True);
    outer.Open = inner.Open;
    outer.HasRelation = outer.HasRelation || inner.HasRelation;
    outer.Logical = outer.Logical || inner.Logical;
}

}  // namespace velmar
