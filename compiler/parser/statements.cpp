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

// A byte loop variable steps as a byte: adding to the word at its address would carry into
// the next variable.
void CompileLoopStep(CompilerState& state, const std::string& variable, bool down) {
    if (VariableSize(state, variable) != 1) {
        EmitOp(state, opIncConst, down ? 65535 : 1, variable);
        return;
    }
    EmitOp(state, opLoadVar, 0, variable);
    EmitOp(state, opPush);
    EmitOp(state, opLoadConst, 1);
    EmitOp(state, down ? opPopSub : opAdd);
    EmitOp(state, opStoreVar, 0, variable);
}

// The loop counts in its variable's word or byte: a string's length byte, a long's missing
// storage or an array's first element is no counter.
void ExpectCountingVariable(CompilerState& state, const std::string& variable) {
    int32_t type = SymbolType(state, variable);
    if (type >= 0 && type != tWord && type != tByte) AbortCompile(state, "Uncompatible type");
}

// The label a CONTINUE asked for, placed where the loop's next pass begins.
void PlaceContinueLabel(CompilerState& state, const LoopScope& loop) {
    if (!loop.Continued().empty()) EmitOp(state, opLabel, 0, loop.Continued());
}

}  // namespace

void CompileStatementsUntil(CompilerState& state, uint8_t closing) {
    while (state.Token != closing) {
        if (state.Token == tkSemicolon) NextToken(state);
        else CompileStatement(state);
    }
}

void CompileStatement(CompilerState& state) {
    NestingGuard guard(state);
    // The statement's code belongs to the line it starts on; what its enclosing statement
    // writes after it (a loop's jump back) to that statement's.
    const int64_t enclosingLine = state.SourceLine;
    state.SourceLine = state.ErrorLine;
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
        case tkBreak: CompileBreak(state); break;
        case tkCase: CompileCase(state); break;
        case tkContinue: CompileContinue(state); break;
        default:
            if (!CompileStandardCall(state, StandardKind::Procedure)) CompileAssignment(state);
            break;
    }
    state.SourceLine = enclosingLine;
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
    LoopScope loop(state, exitLabel, loopLabel);
    TagNextLine(state, kTagWhileBody);
    CompileStatement(state);
    EmitOp(state, opJump, 0, loopLabel);
    TagNextLine(state, kTagLoopExit);
    EmitOp(state, opLabel, 0, exitLabel);
}

void CompileRepeat(CompilerState& state) {
    ExpectToken(state, tkRepeat);
    std::string exitLabel = NewLabel(state);
    ExitLabelScope exit(state, exitLabel);
    std::string loopLabel = NewLabel(state);
    EmitOp(state, opLabel, 0, loopLabel);
    LoopScope loop(state, exitLabel);
    CompileStatementsUntil(state, tkUntil);
    ExpectToken(state, tkUntil);
    PlaceContinueLabel(state, loop);
    ExitLabelScope repeatUntilTrue(state, loopLabel);
    CompileCondition(state);
    EmitOp(state, opLabel, 0, exitLabel);
}

namespace {

// Compares two variables, the loop variable and its limit: opGreater leaves right - left.
void CompileForTest(CompilerState& state, const std::string& left, const std::string& right,
                    uint8_t jump, const std::string& label) {
    EmitOp(state, opLoadVar, 0, left);
    EmitOp(state, opPush);
    EmitOp(state, opLoadVar, 0, right);
    EmitOp(state, opGreater);
    EmitOp(state, jump, 0, label);
}

// DOWNTO mirrors TO without passing the limit: the test before the first pass skips the
// loop when the start is below the limit, and the one after each pass leaves it when the
// variable has reached the limit, before the step, so a loop down to 0 ends there.
void CompileForDownto(CompilerState& state, const std::string& variable,
                      const std::string& loopLabel, const std::string& exitLabel) {
    std::string limit = "Lim" + variable;
    CompileForTest(state, limit, variable, opIfJumpTo, exitLabel);
    EmitOp(state, opLabel, 0, loopLabel);
    LoopScope loop(state, exitLabel);
    CompileStatement(state);
    PlaceContinueLabel(state, loop);
    CompileForTest(state, variable, limit, opLogical, exitLabel);
    CompileLoopStep(state, variable, true);
    EmitOp(state, opJump, 0, loopLabel);
}

// Plain: the test at the top, a jump back after the increment. With -O the test is also
// written behind the body, where it jumps back itself: one jump less each pass, and the
// increment's store runs straight into the test's load of the same variable.
void CompileForTo(CompilerState& state, const std::string& variable,
                  const std::string& loopLabel, const std::string& exitLabel) {
    std::string limit = "Lim" + variable;
    bool rotated = state.Optimise;
    if (!rotated) EmitOp(state, opLabel, 0, loopLabel);
    CompileForTest(state, variable, limit, opIfJumpTo, exitLabel);
    if (rotated) EmitOp(state, opLoopLabel, 0, loopLabel);
    LoopScope loop(state, exitLabel);
    CompileStatement(state);
    PlaceContinueLabel(state, loop);
    CompileLoopStep(state, variable, false);
    if (rotated) CompileForTest(state, variable, limit, opIfNotJumpTo, loopLabel);
    else EmitOp(state, opJump, 0, loopLabel);
}

}  // namespace

void CompileFor(CompilerState& state) {
    ExpectToken(state, tkFor);
    std::string loopLabel = NewLabel(state);
    std::string exitLabel = NewLabel(state);
    ExitLabelScope exit(state, exitLabel);
    RefuseConstantTarget(state);
    std::string variable = GetName(state);
    ExpectCountingVariable(state, variable);
    int32_t row = SymbolIndex(state, variable);
    if (row >= 0) {
        // A VAR parameter's loop would count through its address.
        if (state.Symbols[row].IsRef) AbortCompile(state, "Uncompatible type");
        variable = state.Symbols[row].Name;
    }
    std::string limit = "Lim" + variable;
    if (SymbolIndex(state, limit) < 0) {
        AddSymbol(state, limit, tWord, 1, 0, 0, 0);
        NoteLoopLimit(state, row, state.SymbolCount() - 1);
    }
    ExpectToken(state, tkAssign);
    CompileExpression(state);
    TagNextLine(state, kTagForVariable);
    EmitOp(state, opStoreVar, 0, variable);
    bool down = state.Token == tkDownto;
    ExpectToken(state, down ? tkDownto : tkTo);
    CompileExpression(state);
    TagNextLine(state, kTagForLimit);
    EmitOp(state, opStoreVar, 0, limit);
    ExpectToken(state, tkDo);
    if (down) CompileForDownto(state, variable, loopLabel, exitLabel);
    else CompileForTo(state, variable, loopLabel, exitLabel);
    if (!down && state.Optimise) TagNextLine(state, kTagLoopExit);
    EmitOp(state, opLabel, 0, exitLabel);
}

void CompileBreak(CompilerState& state) {
    if (state.Loops.empty()) AbortCompile(state, "BREAK outside a loop");
    ExpectToken(state, tkBreak);
    EmitOp(state, opJump, 0, state.Loops.back().Break);
}

void CompileContinue(CompilerState& state) {
    if (state.Loops.empty()) AbortCompile(state, "CONTINUE outside a loop");
    ExpectToken(state, tkContinue);
    std::string& label = state.Loops.back().Continue;
    if (label.empty()) label = NewLabel(state);
    EmitOp(state, opJump, 0, label);
}

}  // namespace velmar
