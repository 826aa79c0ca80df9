// Arithmetic and relational expressions. Every value is a 16-bit word in HL; a binary
// operator pushes its left operand and its fragment pops it again. A relational operator
// jumps away when its comparison is false (or, under OR, when it is true), so relations, AND,
// OR and NOT stand only at the top of a condition, where the jump leaves the stack as the
// condition found it; there relations bind loosest of the operators and compare whole
// arithmetic expressions. Parentheses keep the top; the right operand of any operator, whose
// left operand waits on the stack, an index and an argument do not.
#include "compiler/codegen/emitter.h"
#include "compiler/parser/nesting_guard.h"
#include "compiler/parser/no_relations.h"
#include "compiler/parser/parser.h"
#include "compiler/parser/standard_names.h"
#include "compiler/reader/error_report.h"
#include "compiler/scanner/scanner.h"
#include "compiler/scanner/token_table.h"
#include "compiler/tables/symbol_table.h"

namespace velmar {

namespace {

const char kRelationNotAllowed[] = "Relation not allowed here";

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
    CompileFactor(state);
    EmitOp(state, op);
}

void CompileExpressionFrom(CompilerState& state, FirstFactor first) {
    NestingGuard guard(state);
    CompileSimpleExpression(state, first);
    bool joins = state.Token == tkAnd || state.Token == tkOr;
    if ((IsRelOp(state.Token) || joins) && !state.RelationsAllowed)
        AbortCompile(state, kRelationNotAllowed);
    while (IsRelOp(state.Token)) CompileRelation(state);
}

// A STRING or an element of an ARRAYSTRING followed by "[" is a character of it; else the
// name is loaded by its size, as any variable.
void CompileNamedFactor(CompilerState& state, int32_t row) {
    ExpectToken(state, tkIdent);
    const SymbolRec& symbol = state.Symbols[row];
    if (symbol.VarType == tArrayString && state.Token == tkLBracket) {
        CompileStringElementAddress(state, row);
        if (state.Token != tkLBracket) ExpectToken(state, tkLBracket);  // an element is no number
        return CompileCharRead(state, "(addr_array_string)");
    }
    if (symbol.VarType == tString && state.Token == tkLBracket)
        return CompileCharRead(state, StorageOperand(symbol));
    LoadVariable(state, row);
}

}  // namespace

void CompileExpression(CompilerState& state) { CompileExpressionFrom(state, FirstFactor::Any); }

void CompileExpressionAfterFactor(CompilerState& state) {
    CompileExpressionFrom(state, FirstFactor::Compiled);
}

void CompileIndex(CompilerState& state) {
    NoRelations index(state);
    CompileExpression(state);
}

void CompileSimpleExpression(CompilerState& state, FirstFactor first) {
    if (first != FirstFactor::Compiled && IsAddOp(state.Token)) EmitOp(state, opLoadZero);
    else CompileTerm(state, first);
    while (IsAddOp(state.Token)) {
        CloseRelation(state);
        EmitOp(state, opPush);
        if (state.Token == tkPlus) CompileAdd(state);
        else CompileSubtract(state);
    }
}

void CompileTerm(CompilerState& state, FirstFactor first) {
    if (first != FirstFactor::Compiled) CompileFactor(state, first);
    while (IsMulOp(state.Token)) {
        CloseRelation(state);
        EmitOp(state, opPush);
        switch (state.Token) {
            case tkTimes: CompileMulOperator(state, tkTimes, opMultiply); break;
            case tkSlash: CompileMulOperator(state, tkSlash, opDivide); break;
            default: CompileMulOperator(state, tkPercent, opModulo); break;
        }
    }
}

// The left operand, a number, is in HL; a string may not be the right one.
void CompileRelation(CompilerState& state) {
    CloseRelation(state);
    EmitOp(state, opPush);
    uint8_t relation = state.Token;
    ExpectToken(state, relation);
    {
        NoRelations leftOperandPushed(state);
        CompileSimpleExpression(state, FirstFactor::Number);
    }
    EmitOp(state, opGreater);
    OpenRelation(state, relation);
}

void CompileFactor(CompilerState& state, FirstFactor first) {
    bool stringsMatter = state.RelationsAllowed || first == FirstFactor::Number;
    if (stringsMatter && StartsStringOperand(state)) {
        if (state.RelationsAllowed) CompileStringRelationOrFactor(state);
        else CompileFactorRefusingStrings(state);
        return;
    }
    switch (state.Token) {
        case tkLParen:
            if (state.RelationsAllowed) return CompileParenthesisedCondition(state);
            ExpectToken(state, tkLParen);
            CompileExpression(state);
            ExpectToken(state, tkRParen);
            return;
        case tkNot: AbortCompile(state, kRelationNotAllowed);
        case tkNumber:
            EmitOp(state, opLoadConst, GetNumber(state));
            return;
        case tkIdent: {
            if (CompileStandardCall(state, StandardKind::Function)) return;
            int64_t line = state.ErrorLine;
            int32_t row = SymbolIndex(state, "_" + state.TokenText);
            int32_t type = row < 0 ? -1 : state.Symbols[row].VarType;
            if (type == tArrayWord || type == tArrayByte) {
                ExpectToken(state, tkIdent);
                CompileElementAddress(state, row);
                EmitOp(state, type == tArrayWord ? opLoadWordIndirect : opLoadByteIndirect);
            } else if (row >= 0 && IsFunction(state, row)) {
                ExpectToken(state, tkIdent);
                CompileCall(state, row, line);
            } else if (type == tString || type == tArrayString) {
                CompileNamedFactor(state, row);
            } else if (row >= 0 && state.Symbols[row].IsRef) {
                ExpectToken(state, tkIdent);
                LoadVariable(state, row);
            } else {
                std::string name = GetName(state);
                EmitOp(state, opLoadVar, 0, row >= 0 ? state.Symbols[row].Name : name);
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
    const std::string base = StorageOperand(array);
    bool words = array.VarType == tArrayWord;
    int64_t line = state.ErrorLine;
    ExpectToken(state, tkLBracket);
    // The vector forms fold the first index into a label's address, which a VAR parameter's
    // array has not.
    if (array.Dims != 2 && state.Optimise && !array.IsRef) {
        CompileExpression(state);
        CheckIndex(state, array.Dim1, line);
        EmitOp(state, words ? opVectorAddressWord : opVectorAddressByte, 0, array.Name);
        ExpectToken(state, tkRBracket);
        return;
    }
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
    EmitOp(state, words ? opElementAddressWord : opElementAddressByte, 0, base);
    ExpectToken(state, tkRBracket);
}

void CompileStringElementAddress(CompilerState& state, int32_t symbolRow) {
    NoRelations index(state);
    const SymbolRec& array = state.Symbols[symbolRow];
    int64_t line = state.ErrorLine;
    ExpectToken(state, tkLBracket);
    CompileExpression(state);
    CheckIndex(state, array.Dim1, line);
    EmitOp(state, opStringElementAddress, array.Dim2, StorageOperand(array));
    ExpectToken(state, tkRBracket);
}

void CompileStringElementTarget(CompilerState& state, int32_t symbolRow, int64_t line) {
    if (state.Token == tkLBracket) CompileStringElementAddress(state, symbolRow);
    else CheckAddressedElement(state, symbolRow, line);
}

}  // namespace velmar
