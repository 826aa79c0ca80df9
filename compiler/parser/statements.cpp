// Statements and control flow. Each control statement pushes its exit label before its
// condition (ExitLabelScope), so the condition's relations jump there when they are false.
#include "compiler/codegen/emitter.h"
#include "compiler/parser/nesting_guard.h"
#include "compiler/parser/parser.h"
#include "compiler/parser/standard_names.h"
#include "compiler/reader/error_report.h"
#include "compiler/scanner/scanner.h"
#include "compiler/scanner/token_table.h"
#include "compiler/tables/symbol_table.h"

namespace velmar {

namespace {

// A byte loop variable is incremented as a byte: adding to the word at its address would
// carry into the next variable.
void CompileLoopIncrement(CompilerState& state, const std::string& variable) {
    if (VariableSize(state, variable) != 1) {
        EmitOp(state, opIncConst, 1, variable);
        return;
    }
    EmitOp(state, opLoadVar, 0, variable);
    EmitOp(state, opPush);
    EmitOp(state, opLoadConst, 1);
    EmitOp(state, opAdd);
    EmitOp(state, opStoreVar, 0, variable);
}

// The loop counts in its variable's word or byte: a string's length byte, a long's missing
// storage or an array's first element is no counter.
void ExpectCountingVariable(CompilerState& state, const std::string& variable) {
    int32_t type = SymbolType(state, variable);
    if (type >= 0 && type != tWord && type != tByte) AbortCompile(state, "Uncompatible type");
}

// Statements up to `closing`, which is left current. Semicolons are optional separators:
// the grammar finds where each statement ends.
void CompileStatementsUntil(CompilerState& state, uint8_t closing) {
    while (state.Token != closing) {
        if (state.Token == tkSemicolon) NextToken(state);
        else CompileStatement(state);
    }
}

}  // namespace

void CompileStatement(CompilerState& state) {
    NestingGuard guard(state);
    switch (state.Token) {
        case tkBegin: CompileBlock(state); break;
        case tkWhile: CompileWhile(state); break;
        case tkRepeat: CompileRepeat(state); break;
        case tkWrite: CompileWrite(state); break;
        case tkWriteln: CompileWriteln(state); break;
        case tkRead: CompileRead(state); break;
        case tkReadln: CompileReadln(state); break;
        case tkIf: CompileIf(state); break;
        case tkFor: CompileFor(state); break;
        case tkGotoxy: CompileGotoXY(state); break;
        case tkClrscr: CompileClrScr(state); break;
        case tkColor: CompileColor(state); break;
        case tkBorder: CompileBorder(state); break;
        case tkPause: CompilePause(state); break;
        case tkWindow: CompileWindow(state); break;
        case tkAsm: CompileAsmBlock(state); break;
        default:
            if (!CompileStandardCall(state, StandardKind::Procedure)) CompileAssignment(state);
            break;
    }
}

void CompileBlock(CompilerState& state) {
    ExpectToken(state, tkBegin);
    CompileStatementsUntil(state, tkEnd);
    ExpectToken(state, tkEnd);
}

void CompileIf(CompilerState& state) {
    ExpectToken(state, tkIf);
    std::string elseLabel = NewLabel(state);
    std::string endLabel = NewLabel(state);
    ExitLabelScope exit(state, elseLabel);
    CompileCondition(state);
    ExpectToken(state, tkThen);
    CompileStatement(state);
    if (state.Token == tkElse) {
        ExpectToken(state, tkElse);
        EmitOp(state, opJump, 0, endLabel);
        EmitOp(state, opLabel, 0, elseLabel);
        CompileStatement(state);
    } else {
        EmitOp(state, opLabel, 0, elseLabel);
    }
    EmitOp(state, opLabel, 0, endLabel);
}

void CompileWhile(CompilerState& state) {
    ExpectToken(state, tkWhile);
    std::string loopLabel = NewLabel(state);
    std::string exitLabel = NewLabel(state);
    ExitLabelScope exit(state, exitLabel);
    EmitOp(state, state.Optimise ? opWhileLabel : opLabel, 0, loopLabel);
    CompileCondition(state);
    ExpectToken(state, tkDo);
    CompileStatement(state);
    EmitOp(state, opJump, 0, loopLabel);
    EmitOp(state, opLabel, 0, exitLabel);
}

void CompileRepeat(CompilerState& state) {
    ExpectToken(state, tkRepeat);
    std::string exitLabel = NewLabel(state);
    ExitLabelScope exit(state, exitLabel);
    std::string loopLabel = NewLabel(state);
    EmitOp(state, opLabel, 0, loopLabel);
    CompileStatementsUntil(state, tkUntil);
    ExpectToken(state, tkUntil);
    ExitLabelScope repeatUntilTrue(state, loopLabel);
    CompileCondition(state);
    EmitOp(state, opLabel, 0, exitLabel);
}

// Compares the loop variable with its limit: opIfJumpTo jumps to `label` when the variable
// has passed the limit, opIfNotJumpTo while it has not.
void CompileForTest(CompilerState& state, const std::string& variable, uint8_t jump,
                    const std::string& label) {
    EmitOp(state, opLoadVar, 0, variable);
    EmitOp(state, opPush);
    EmitOp(state, opLoadVar, 0, "Lim" + variable);
    EmitOp(state, opGreater);
    EmitOp(state, jump, 0, label);
}

// Plain: the test at the top, a jump back after the increment. With -O the test is also
// written behind the body, where it jumps back itself: one jump less each pass, and the
// increment's store runs straight into the test's load of the same variable.
void CompileFor(CompilerState& state) {
    ExpectToken(state, tkFor);
    std::string loopLabel = NewLabel(state);
    std::string exitLabel = NewLabel(state);
    ExitLabelScope exit(state, exitLabel);
    std::string variable = GetName(state);
    ExpectCountingVariable(state, variable);
    std::string limit = "Lim" + variable;
    if (SymbolIndex(state, limit) < 0) AddSymbol(state, limit, tWord, 1, 0, 0, 0);
    ExpectToken(state, tkAssign);
    CompileExpression(state);
    EmitOp(state, opStoreVar, 0, variable);
    ExpectToken(state, tkTo);
    CompileExpression(state);
    EmitOp(state, opStoreVar, 0, limit);
    bool rotated = state.Optimise;
    if (!rotated) EmitOp(state, opLabel, 0, loopLabel);
    ExpectToken(state, tkDo);
    CompileForTest(state, variable, opIfJumpTo, exitLabel);
    if (rotated) EmitOp(state, opLoopLabel, 0, loopLabel);
    CompileStatement(state);
    CompileLoopIncrement(state, variable);
    if (rotated) CompileForTest(state, variable, opIfNotJumpTo, loopLabel);
    else EmitOp(state, opJump, 0, loopLabel);
    EmitOp(state, opLabel, 0, exitLabel);
}

}  // namespace velmar
