// String expressions and the statement that starts with a name. Strings are built by
// appending each operand to StringTarget with the library's add_string, which is told the
// target's capacity and never writes beyond it.
#include <algorithm>
#include <optional>

#include "compiler/codegen/emitter.h"
#include "compiler/codegen/library_linker.h"
#include "compiler/parser/parser.h"
#include "compiler/parser/standard_names.h"
#include "compiler/reader/error_report.h"
#include "compiler/scanner/scanner.h"
#include "compiler/scanner/token_table.h"
#include "compiler/tables/symbol_table.h"

namespace velmar {

namespace {

const char kArrayStringOperand[] = "(addr_array_string)";
const char kStringTemp[] = "string_temp";
constexpr uint8_t kStringTempCapacity = 255;

void SetStringTarget(CompilerState& state, const std::string& target, uint8_t capacity) {
    state.StringTarget = target;
    state.StringCapacity = capacity;
}

// An empty literal appends nothing.
void AppendLiteral(CompilerState& state, const std::string& label) {
    if (state.StringConsts.LastLength() != 0) AppendOperand(state, label);
}

// "+" operand, any number of times.
void CompileFurtherStringOperands(CompilerState& state) {
    while (state.Token == tkPlus) {
        ExpectToken(state, tkPlus);
        CompileStringFactor(state);
    }
}

// Clears `target`, then appends string_temp to it.
void CopyStringTemp(CompilerState& state, const std::string& target, uint8_t capacity) {
    EmitOp(state, opClearString, 0, target);
    SetStringTarget(state, target, capacity);
    EmitOp(state, opAppendString, capacity, kStringTemp);
    MarkLibrarySection(state, libPutStringTemp);
}

void CompileArrayAssignment(CompilerState& state, int32_t row) {
    bool words = state.Symbols[row].VarType == tArrayWord;
    CompileElementAddress(state, row);
    ExpectToken(state, tkAssign);
    CompileExpression(state);
    EmitOp(state, words ? opStoreWordIndirect : opStoreByteIndirect);
}

// With -O, S := S + X + ... appends X and the rest to S where it stands, when S is not among
// them: the target never holds more than its capacity, so the result is the same.
bool AppendsInPlace(const CompilerState& state, const HeldStringCode& held, const std::string& name) {
    if (!state.Optimise || held.Operands.empty() || held.Operands.front().Source != name) return false;
    return std::none_of(held.Operands.begin() + 1, held.Operands.end(),
                        [&](const auto& operand) { return operand.Source == name; });
}

// True when an operand's index may read the target as a number: by its name ("ld
// hl,(_S)"), at an address (PEEK, DPEEK) or in a function it calls. It must find the target
// as the plain build has it at that point, part built, so neither a checked build nor -O
// may build the target elsewhere or in another order.
bool IndexReadsTarget(const HeldStringCode& held, const std::string& name) {
    const std::string read = "(" + name + ")";
    return std::any_of(held.Operands.begin(), held.Operands.end(), [&](const auto& operand) {
        return std::any_of(operand.Lines.begin(), operand.Lines.end(), [&](const KeptLine& line) {
            return line.Text.find(read) != std::string::npos ||
                   (line.Parts.Tags & kTagAnyVariable) || line.Parts.Op == opCallFunction;
        });
    });
}

}  // namespace

// True when a function or a character read of the expression read the target, or may have:
// a VAR parameter may be any string.
bool FunctionReadsTarget(const CompilerState& state, size_t firstRead, const std::string& name,
                         bool refTarget) {
    return std::any_of(state.StringsRead.begin() + firstRead, state.StringsRead.end(),
                       [&](const std::string& read) { return refTarget || read == name || read[0] == '('; });
}

// The operands are appended to the target, cleared first; when the target is among them,
// when a function or a character read reads it, or when a checked index may stop the
// program half-way, they are built in string_temp, which is then copied to the target. A
// VAR parameter, as the target or an operand, may be any string, so the target is then
// built in string_temp too.
void CompileStringInto(CompilerState& state, int32_t row, bool argument) {
    const std::string name = StorageOperand(state.Symbols[row]);
    bool refTarget = state.Symbols[row].IsRef;
    uint8_t capacity = DeclaredCapacity(state.Symbols[row]);
    if (state.HeldCodes.empty()) state.StringsRead.clear();
    size_t firstRead = state.StringsRead.size();
    state.HeldCodes.emplace_back();
    ++state.StringBuilds;
    CompileStringExpression(state);
    --state.StringBuilds;
    HeldStringCode held = std::move(state.HeldCodes.back());
    state.HeldCodes.pop_back();
    bool aliased = refTarget || held.RefOperand || FunctionReadsTarget(state, firstRead, name, refTarget);
    const auto indexed = [](const auto& operand) { return !operand.Lines.empty(); };
    const auto isTarget = [&](const auto& operand) { return operand.Source == name; };
    const auto& operands = held.Operands;
    bool plainOrder = !aliased && IndexReadsTarget(held, name);
    bool stopsHalfWay = state.Checks && !argument && !plainOrder &&
                        std::any_of(operands.begin(), operands.end(), indexed);
    bool inPlace = !stopsHalfWay && !plainOrder && !aliased && AppendsInPlace(state, held, name);
    bool viaTemp = stopsHalfWay || aliased ||
                   (!inPlace && std::any_of(operands.begin(), operands.end(), isTarget));
    std::string buffer = viaTemp ? kStringTemp : name;
    if (!inPlace) EmitOp(state, opClearString, 0, buffer);
    SetStringTarget(state, buffer, viaTemp ? kStringTempCapacity : capacity);
    for (size_t i = inPlace ? 1 : 0; i < held.Operands.size(); ++i) {
        WriteCodeLines(state, held.Operands[i].Lines);
        AppendOperand(state, held.Operands[i].Source, held.Operands[i].AppendOp);
    }
    if (viaTemp) CopyStringTemp(state, name, capacity);
}

namespace {

// The element addressed (or, without an index, the one addressed last) is replaced: its
// address waits on the stack while the operands, which may address elements too, are built
// in string_temp.
void CompileStringArrayAssignment(CompilerState& state, int32_t row, int64_t line) {
    CompileStringElementTarget(state, row, line);
    if (state.Token == tkLBracket) return CompileCharWrite(state, kArrayStringOperand);
    ExpectToken(state, tkAssign);
    EmitOp(state, opSaveStringTarget);
    CompileStringInTemp(state);
    EmitOp(state, opRestoreStringTarget);
    CopyStringTemp(state, kArrayStringOperand, DeclaredCapacity(state.Symbols[row]));
    MarkLibrarySection(state, libPutAddrArrayString);
}

// A VOID variable has no code of its own to call.
void RefuseVoidVariableCall(CompilerState& state) {
    if (state.Token != tkIdent) return;
    int32_t row = SymbolIndex(state, "_" + state.TokenText);
    if (row >= 0 && state.Symbols[row].VarType == tVoid && state.Symbols[row].IsVar)
        AbortCompile(state, "Illegal variable type");
}

}  // namespace

uint8_t DeclaredCapacity(const SymbolRec& symbol) {
    uint16_t length = symbol.VarType == tArrayString ? uint16_t(symbol.Dim2 - 1) : symbol.Dim1;
    return static_cast<uint8_t>(std::min<uint16_t>(length, kStringTempCapacity));
}

void AppendOperand(CompilerState& state, const std::string& source, uint8_t appendOp) {
    if (state.HeldCodes.empty() || state.HeldCodes.back().Direct) {
        EmitOp(state, appendOp, state.StringCapacity, source);
        return;
    }
    HeldStringCode& held = state.HeldCodes.back();
    held.Operands.push_back({std::move(held.Pending), source, appendOp});
    held.Pending.clear();
}

std::vector<KeptLine> HoldCode(CompilerState& state, const std::function<void()>& compile) {
    state.HeldCodes.emplace_back().Direct = true;  // its lines, appends too, in order
    compile();
    std::vector<KeptLine> lines = std::move(state.HeldCodes.back().Pending);
    state.HeldCodes.pop_back();
    return lines;
}

std::optional<int32_t> CompileUnlessConstant(CompilerState& state,
                                             const std::function<void()>& compile) {
    bool number = state.Token == tkNumber;
    int32_t value = state.TokenValue;
    std::vector<KeptLine> lines = HoldCode(state, compile);
    if (number && lines.size() == 1 && lines.front().Parts.Op == opLoadConst) return value;
    WriteCodeLines(state, lines);
    return std::nullopt;
}

void NoteStringRead(CompilerState& state, const std::string& operand) {
    state.StringsRead.push_back(operand);
}

void CompileStringInTemp(CompilerState& state, const std::optional<StringOperandRead>& firstRead,
                         uint8_t capacity) {
    // Inside a held assignment (a call's argument in an index) these appends are no operands
    // of it: they are written as they come, and their lines go to it whole.
    bool inHeld = !state.HeldCodes.empty();
    if (inHeld) state.HeldCodes.emplace_back().Direct = true;
    // A first operand read ahead whose index calls a function (WRITE(T[F(1)])) is addressed
    // before string_temp is cleared: the function may build strings there.
    bool firstCalls = firstRead && std::any_of(firstRead->Lines.begin(), firstRead->Lines.end(),
                                               [](const KeptLine& line) { return line.Parts.Op == opCallFunction; });
    if (firstCalls) WriteCodeLines(state, firstRead->Lines);
    EmitOp(state, opClearString, 0, kStringTemp);
    SetStringTarget(state, kStringTemp, capacity);
    ++state.StringBuilds;
    if (!firstRead) {
        CompileStringFactor(state);
    } else {
        if (!firstCalls) WriteCodeLines(state, firstRead->Lines);
        if (firstRead->Source == kArrayStringOperand) MarkLibrarySection(state, libPutAddrArrayString);
        if (!firstRead->Source.empty()) AppendOperand(state, firstRead->Source);
    }
    CompileFurtherStringOperands(state);
    --state.StringBuilds;
    MarkLibrarySection(state, libPutStringTemp);
    if (!inHeld) return;
    std::vector<KeptLine> lines = std::move(state.HeldCodes.back().Pending);
    state.HeldCodes.pop_back();
    WriteCodeLines(state, lines);
}

std::string ReadStringLiteral(CompilerState& state) {
    std::string label = AddStringConst(state, state.TokenText);
    ExpectToken(state, tkString);
    return label;
}

void CompileStringFactor(CompilerState& state) {
    if (state.Token == tkString) {
        AppendLiteral(state, ReadStringLiteral(state));
        return;
    }
    if (state.Token != tkIdent) AbortCompile(state, "Invalid string expression");
    if (CompileStandardCall(state, StandardKind::StringFunction)) return;
    std::string name = GetName(state);
    int32_t row = SymbolIndex(state, name);
    int32_t type = row < 0 ? -1 : state.Symbols[row].VarType;
    if (row >= 0 && state.Symbols[row].IsRef && !state.HeldCodes.empty())
        state.HeldCodes.back().RefOperand = true;
    if (type == tString) {
        AppendOperand(state, StorageOperand(state.Symbols[row]));
    } else if (type == tArrayString) {
        if (state.Token == tkLBracket) CompileStringElementAddress(state, row);
        MarkLibrarySection(state, libPutAddrArrayString);
        AppendOperand(state, kArrayStringOperand);
    } else {
        AbortCompile(state, "Uncompatible type");
    }
}

void CompileStringExpression(CompilerState& state) {
    CompileStringFactor(state);
    CompileFurtherStringOperands(state);
}

void CompileAssignment(CompilerState& state) {
    int64_t line = state.ErrorLine;
    RefuseConstantTarget(state);
    RefuseVoidVariableCall(state);
    std::string name = GetName(state);
    int32_t row = SymbolIndex(state, name);
    if (row < 0) ReportUndeclared(state, name);
    if (state.Symbols[row].Routine >= 0) return CompileRoutineStatement(state, row, line);
    switch (state.Symbols[row].VarType) {
        case tWord:
        case tByte:
        case tLong:
            ExpectToken(state, tkAssign);
            CompileExpression(state);
            StoreVariable(state, row);
            break;
        case tString:
            if (state.Token == tkLBracket) return CompileCharWrite(state, StorageOperand(state.Symbols[row]));
            ExpectToken(state, tkAssign);
            CompileStringInto(state, row);
            break;
        case tArrayWord:
        case tArrayByte: CompileArrayAssignment(state, row); break;
        case tArrayString: CompileStringArrayAssignment(state, row, line); break;
    }
}

}  // namespace velmar
