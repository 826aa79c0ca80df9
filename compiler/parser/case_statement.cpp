// CASE expression OF labels ":" statement { ";" labels ":" statement } [";"]
//      [ELSE statement { ";" statement }] END
// The value is computed once into CaseValue, a word of the variable area that every CASE
// shares: an arm is chosen before it runs, so a CASE inside it may take the word over. Each
// arm's labels compare the word in turn and jump to the arm when one holds it; the arm ends
// with a jump to the end.
#include <vector>

#include "compiler/codegen/emitter.h"
#include "compiler/parser/parser.h"
#include "compiler/reader/error_report.h"
#include "compiler/scanner/scanner.h"
#include "compiler/scanner/token_table.h"
#include "compiler/tables/symbol_table.h"

namespace velmar {

namespace {

const char kCaseValue[] = "CaseValue";

struct LabelRange {
    uint16_t First;
    uint16_t Last;
};

// The current token, a number, as a label's bound.
uint16_t ReadCaseNumber(CompilerState& state) {
    if (state.Token != tkNumber) ReportExpected(state, "Number");
    uint16_t value = static_cast<uint16_t>(state.TokenValue);
    NextToken(state);
    return value;
}

// A number, or a range "first..last": jumps to `arm` when CaseValue is one it holds. A range
// whose first bound is above its last holds nothing and writes nothing; a value that an
// earlier label holds is refused at this label.
void CompileCaseLabel(CompilerState& state, const std::string& arm,
                      std::vector<LabelRange>& taken) {
    int64_t line = state.ErrorLine;
    int64_t column = state.ErrorColumn;
    LabelRange range;
    range.First = range.Last = ReadCaseNumber(state);
    bool isRange = state.Token == tkRange;
    if (isRange) {
        ExpectToken(state, tkRange);
        range.Last = ReadCaseNumber(state);
    }
    if (range.First > range.Last) return;
    for (const LabelRange& earlier : taken) {
        if (range.First > earlier.Last || earlier.First > range.Last) continue;
        state.ErrorLine = line;
        state.ErrorColumn = column;
        AbortCompile(state, "Duplicate case label");
    }
    taken.push_back(range);
    EmitOp(state, opLoadVar, 0, kCaseValue);
    EmitOp(state, opPush);
    EmitOp(state, opLoadConst, range.First);
    if (!isRange) {
        EmitOp(state, opGreater);
        EmitOp(state, opLogical, 0, arm);
        return;
    }
    // value - first is at most last - first exactly when the value is in the range
    EmitOp(state, opPopSub);
    EmitOp(state, opPush);
    EmitOp(state, opLoadConst, range.Last - range.First);
    EmitOp(state, opGreater);
    EmitOp(state, opIfNotJumpTo, 0, arm);
}

// labels ":" statement
void CompileCaseArm(CompilerState& state, const std::string& endLabel,
                    std::vector<LabelRange>& taken) {
    std::string arm = NewLabel(state);
    std::string next = NewLabel(state);
    CompileCaseLabel(state, arm, taken);
    while (state.Token == tkComma) {
        ExpectToken(state, tkComma);
        CompileCaseLabel(state, arm, taken);
    }
    ExpectToken(state, tkColon);
    EmitOp(state, opJump, 0, next);
    EmitOp(state, opLabel, 0, arm);
    CompileStatement(state);
    EmitOp(state, opJump, 0, endLabel);
    EmitOp(state, opLabel, 0, next);
}

}  // namespace

void CompileCase(CompilerState& state) {
    ExpectToken(state, tkCase);
    std::string endLabel = NewLabel(state);
    if (SymbolIndex(state, kCaseValue) < 0) AddSymbol(state, kCaseValue, tWord, 1, 0, 0, 0);
    CompileExpression(state);
    EmitOp(state, opStoreVar, 0, kCaseValue);
    ExpectToken(state, tkOf);
    std::vector<LabelRange> taken;
    while (state.Token != tkElse && state.Token != tkEnd) {
        CompileCaseArm(state, endLabel, taken);
        if (state.Token != tkSemicolon) break;
        ExpectToken(state, tkSemicolon);
    }
    if (state.Token == tkElse) {
        ExpectToken(state, tkElse);
        CompileStatementsUntil(state, tkEnd);
    }
    ExpectToken(state, tkEnd);
    EmitOp(state, opLabel, 0, endLabel);
}

}  // namespace velmar
