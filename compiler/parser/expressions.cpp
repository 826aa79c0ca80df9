// Arithmetic and relational expressions. Every value is a 16-bit word in HL; a binary
// operator pushes its left operand and its fragment pops it again. A relational operator
// yields no value: it jumps to ExitLabel when its comparison is false, so it may stand only
// where the jump leaves the stack as the condition found it: in a condition, outside the
// right operand of any operator and outside array indexes.
#include "compiler/codegen/emitter.h"
#include "compiler/parser/nesting_guard.h"
#include "compiler/parser/parser.h"
#include "compiler/reader/error_report.h"
#include "compiler/scanner/scanner.h"
#include "compiler/scanner/token_table.h"
#include "compiler/tables/symbol_table.h"

namespace velmar {

namespace {

const char kRelationNotAllowed[] = "Relation not allowed here";

// Refuses relations while it lives: in a right operand, whose left operand is on the stack,
// and in an array index.
class NoRelations {
public:
    explicit NoRelations(CompilerState& state) : state_(state), allowed_(state.RelationsAllowed) {
        state_.RelationsAllowed = false;
    }
    ~NoRelations() { state_.RelationsAllowed = allowed_; }
    NoRelations(const NoRelations&) = delete;
    NoRelations& operator=(const NoRelations&) = delete;

private:
    CompilerState& state_;
    bool allowed_;
};

void CompileAdd(CompilerState& state) {
    ExpectToken(state, tkPlus);
    NoRelations leftOperandPushed(state);
    CompileTerm(state);
    EmitOp(state, opAdd);
}

void CompileSubtract(CompilerState& state) {
    ExpectToken(state, tkMinus);
    NoRelations leftOperandPushed(state);
    CompileTerm(state);
    EmitOp(state, opPopSub);
}

void CompileMulOperator(CompilerState& state, uint8_t token, uint8_t op) {
    ExpectToken(state, token);
    NoRelations leftOperandPushed(state);
    CompileRelation(state);
    EmitOp(state, op);
}

void CompileRightFactor(CompilerState& state) {
    NoRelations leftOperandPushed(state);
    CompileFactor(state);
}

// ">=" must let equality fall through: its zero test jumps over the carry test to a local
// label. Each ">=" under the same exit label gets a label of its own.
void CompileGreaterEqualJumps(CompilerState& state) {
    if (state.GreaterEqualExit != state.ExitLabel) {
        state.GreaterEqualExit = state.ExitLabel;
        state.GreaterEqualLabels = 0;
    }
    int number = ++state.GreaterEqualLabels;
    std::string local = state.ExitLabel + "_" + DecimalText(number);
    EmitOp(state, opLogical, 0, local);
    EmitOp(state, opIfNotJumpTo, 0, state.ExitLabel);
    EmitOp(state, opLabel, 0, local);
}

// After opGreater: zero set when left = right, carry set when left > right.
void CompileRelationJumps(CompilerState& state, uint8_t relation) {
    const std::string& exit = state.ExitLabel;
    switch (relation) {
        case tkEqual: EmitOp(state, opLogicalNot, 0, exit); break;
        case tkGreater: EmitOp(state, opIfNotJumpTo, 0, exit); break;
        case tkLess:
            EmitOp(state, opLogical, 0, exit);
            EmitOp(state, opIfJumpTo, 0, exit);
            break;
        case tkLessEqual: EmitOp(state, opIfJumpTo, 0, exit); break;
        case tkGreaterEqual: CompileGreaterEqualJumps(state); break;
        case tkNotEqual: EmitOp(state, opLogical, 0, exit); break;
    }
}

}  // namespace

void CompileCondition(CompilerState& state) {
    state.RelationsAllowed = true;
    CompileExpression(state);
    state.RelationsAllowed = false;
}

void CompileExpression(CompilerState& state) {
    NestingGuard guard(state);
    if (IsAddOp(state.Token)) EmitOp(state, opLoadZero);
    else CompileTerm(state);
    while (IsAddOp(state.Token)) {
        EmitOp(state, opPush);
        if (state.Token == tkPlus) CompileAdd(state);
        else CompileSubtract(state);
    }
}

void CompileTerm(CompilerState& state) {
    CompileRelation(state);
    while (IsMulOp(state.Token)) {
        EmitOp(state, opPush);
        switch (state.Token) {
            case tkTimes: CompileMulOperator(state, tkTimes, opMultiply); break;
            case tkSlash: CompileMulOperator(state, tkSlash, opDivide); break;
            default: CompileMulOperator(state, tkPercent, opModulo); break;
        }
    }
}

void CompileRelation(CompilerState& state) {
    CompileFactor(state);
    if (!IsRelOp(state.Token)) return;
    do {
        if (!state.RelationsAllowed) AbortCompile(state, kRelationNotAllowed);
        EmitOp(state, opPush);
        uint8_t relation = state.Token;
        ExpectToken(state, relation);
        CompileRightFactor(state);
        EmitOp(state, opGreater);
        CompileRelationJumps(state, relation);
    } while (IsRelOp(state.Token));
    // A < B + 1 would add 1 to the comparison's difference, not to B.
    if (IsAddOp(state.Token) || IsMulOp(state.Token)) AbortCompile(state, kRelationNotAllowed);
}

void CompileFactor(CompilerState& state) {
    switch (state.Token) {
        case tkLParen:
            ExpectToken(state, tkLParen);
            CompileExpression(state);
            ExpectToken(state, tkRParen);
            return;
        case tkNumber:
            EmitOp(state, opLoadConst, GetNumber(state));
            return;
        case tkIdent: {
            int32_t row = SymbolIndex(state, "_" + state.TokenText);
            int32_t type = row < 0 ? -1 : state.Symbols[row].VarType;
            if (type == tArrayWord || type == tArrayByte) {
                ExpectToken(state, tkIdent);
                CompileElementAddress(state, row);
                EmitOp(state, type == tArrayWord ? opLoadWordIndirect : opLoadByteIndirect);
            } else {
                EmitOp(state, opLoadVar, 0, GetName(state));
            }
            return;
        }
        default:
            AbortCompile(state, "Error in expression");
    }
}

void CompileElementAddress(CompilerState& state, int32_t symbolRow) {
    NoRelations index(state);
    const SymbolRec& array = state.Symbols[symbolRow];
    bool words = array.VarType == tArrayWord;
    int64_t line = state.ErrorLine;
    ExpectToken(state, tkLBracket);
    if (array.Dims == 2) {
        CompileExpression(state);
        CheckIndex(state, array.Dim1, line);
        EmitOp(state, words ? opRowOffsetWord : opRowOffsetByte, array.Dim2);
        ExpectToken(state, tkComma);
    } else {
        EmitOp(state, opLoadZero);
    }
    EmitOp(state, opPush);
    CompileExpression(state);
    CheckIndex(state, array.Dims == 2 ? array.Dim2 : array.Dim1, line);
    EmitOp(state, words ? opElementAddressWord : opElementAddressByte, 0, array.Name);
    ExpectToken(state, tkRBracket);
}

void CompileStringElementAddress(CompilerState& state, int32_t symbolRow) {
    NoRelations index(state);
    const SymbolRec& array = state.Symbols[symbolRow];
    int64_t line = state.ErrorLine;
    ExpectToken(state, tkLBracket);
    CompileExpression(state);
    CheckIndex(state, array.Dim1, line);
    EmitOp(state, opStringElementAddress, array.Dim2, array.Name);
    ExpectToken(state, tkRBracket);
}

}  // namespace velmar
