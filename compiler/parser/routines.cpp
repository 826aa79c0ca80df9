// Procedures and functions: the header with its parameters, FORWARD, the locals and the
// body, and the entry and exit code. Parameters, locals and a function's result live at
// fixed addresses, as fast as globals. A recursive routine's entry pushes what they hold for
// the activation that called it and takes its arguments from the stack; its exit pops them
// back. The body is held until its end, when it is known whether the routine is recursive.
#include <algorithm>

#include "compiler/codegen/emitter.h"
#include "compiler/parser/parser.h"
#include "compiler/reader/error_report.h"
#include "compiler/scanner/scanner.h"
#include "compiler/scanner/token_table.h"
#include "compiler/tables/symbol_table.h"

namespace velmar {

namespace {

const char kUncompatible[] = "Uncompatible type";

struct ParameterDecl {
    std::string Name;
    bool ByRef = false;
    int32_t Type = tWord;
    DeclaredBounds Bounds;
};

struct Header {
    bool ParametersGiven = false;
    std::vector<ParameterDecl> Parameters;
    int32_t ResultType = -1;  // a function's, when the header gives it
};

bool IsArrayType(int32_t type) {
    return type == tArrayWord || type == tArrayByte || type == tArrayString;
}

// Reads a type name, refusing at it the types `refused` names.
int32_t ReadTypeName(CompilerState& state, bool (*refused)(int32_t, bool), bool byRef) {
    if (state.Token == tkIdent) {
        int32_t type = TypeIndex(state, "_" + state.TokenText);
        if (type >= 0 && refused(type, byRef)) AbortCompile(state, kUncompatible);
    }
    int32_t type = TypeIndex(state, GetName(state));
    if (type < 0) ReportExpected(state, "TYPE");
    return type;
}

// LONG and VOID are no parameter's type; an array is passed only as a VAR parameter.
bool RefusedParameterType(int32_t type, bool byRef) {
    return type == tLong || type == tVoid || (!byRef && IsArrayType(type));
}

bool RefusedResultType(int32_t type, bool) { return type != tWord && type != tByte; }

// "(" section { ";" section } ")", a section being [VAR] name { "," name } ":" type.
std::vector<ParameterDecl> ReadParameterList(CompilerState& state) {
    std::vector<ParameterDecl> list;
    std::vector<std::string> names;
    ExpectToken(state, tkLParen);
    for (;;) {
        bool byRef = state.Token == tkVar;
        if (byRef) ExpectToken(state, tkVar);
        size_t first = names.size();
        names.push_back(GetNewName(state, names));
        while (state.Token == tkComma) {
            ExpectToken(state, tkComma);
            names.push_back(GetNewName(state, names));
        }
        ExpectToken(state, tkColon);
        int32_t type = ReadTypeName(state, RefusedParameterType, byRef);
        DeclaredBounds bounds = ReadBounds(state, type);
        for (size_t i = first; i < names.size(); ++i) list.push_back({names[i], byRef, type, bounds});
        if (state.Token != tkSemicolon) break;
        ExpectToken(state, tkSemicolon);
    }
    ExpectToken(state, tkRParen);
    return list;
}

// The header behind the name. The body of a FORWARD function may leave its result type out.
Header ReadHeader(CompilerState& state, bool isFunction, bool resultOptional) {
    Header header;
    if (state.Token == tkLParen) {
        header.ParametersGiven = true;
        header.Parameters = ReadParameterList(state);
    }
    if (isFunction && (state.Token == tkColon || !resultOptional)) {
        ExpectToken(state, tkColon);
        header.ResultType = ReadTypeName(state, RefusedResultType, false);
    }
    ExpectToken(state, tkSemicolon);
    return header;
}

void DeclareHeader(CompilerState& state, int32_t index, const Header& header) {
    for (const ParameterDecl& parameter : header.Parameters) {
        DeclareVariable(state, parameter.Name, parameter.Type, parameter.Bounds, parameter.ByRef);
        state.Routines[index].Parameters.push_back(state.SymbolCount() - 1);
    }
    RoutineRec& routine = state.Routines[index];
    if (!routine.IsFunction) return;
    // No source name has a digit behind the dot.
    AddSymbol(state, routine.Name + ".0", header.ResultType, 1, 0, 0, 0);
    routine.ResultRow = state.SymbolCount() - 1;
    routine.Frame.push_back(routine.ResultRow);
}

// The source name a parameter's row was declared with.
std::string SourceName(const CompilerState& state, const RoutineRec& routine, int32_t row) {
    return "_" + state.Symbols[row].Name.substr(routine.Name.size() + 1);
}

bool SameParameter(const CompilerState& state, const RoutineRec& routine, int32_t row,
                   const ParameterDecl& repeated) {
    const SymbolRec& declared = state.Symbols[row];
    return SourceName(state, routine, row) == repeated.Name && declared.IsRef == repeated.ByRef &&
           declared.VarType == repeated.Type && declared.Dims == repeated.Bounds.Dims &&
           declared.Dim1 == repeated.Bounds.Dim1 && declared.Dim2 == repeated.Bounds.Dim2;
}

// The body of a FORWARD routine repeats its header, or leaves parts of it out.
void MatchForwardHeader(CompilerState& state, const RoutineRec& routine, const Header& header) {
    bool same = !header.ParametersGiven || header.Parameters.size() == routine.Parameters.size();
    for (size_t i = 0; same && header.ParametersGiven && i < header.Parameters.size(); ++i)
        same = SameParameter(state, routine, routine.Parameters[i], header.Parameters[i]);
    if (same && header.ResultType >= 0)
        same = state.Symbols[routine.ResultRow].VarType == header.ResultType;
    if (!same) AbortCompile(state, "Header does not match forward declaration");
}

// The FORWARD routine the current token names, whose body is still to come, or -1.
int32_t ForwardNamed(CompilerState& state, bool isFunction) {
    if (state.Token != tkIdent) return -1;
    int32_t row = SymbolIndex(state, "_" + state.TokenText);
    if (row < 0 || state.Symbols[row].Routine < 0) return -1;
    const RoutineRec& routine = state.Routines[state.Symbols[row].Routine];
    bool awaited = routine.Forward && !routine.Complete && routine.IsFunction == isFunction;
    return awaited ? state.Symbols[row].Routine : -1;
}

void LeaveRoutine(CompilerState& state) {
    state.CurrentRoutine = -1;
    CloseLocalScope(state);
}

// True when a call from `from` may lead to a call of `target`: a routine whose body is
// still to come may call any.
bool MayReachFrom(const CompilerState& state, int32_t from, int32_t target, std::vector<bool>& seen) {
    for (int32_t callee : state.Routines[from].Callees) {
        if (callee == target || !state.Routines[callee].Complete) return true;
        if (seen[callee]) continue;
        seen[callee] = true;
        if (MayReachFrom(state, callee, target, seen)) return true;
    }
    return false;
}

bool MayReach(const CompilerState& state, int32_t from, int32_t target) {
    std::vector<bool> seen(state.Routines.size());
    return MayReachFrom(state, from, target, seen);
}

// How an activation keeps a frame row: a word, a byte, or a block of bytes.
enum class Kept { Word, Byte, Block };

Kept KeptAs(const SymbolRec& symbol) {
    if (symbol.IsRef || symbol.VarType == tWord) return Kept::Word;
    return symbol.VarType == tByte ? Kept::Byte : Kept::Block;
}

const std::string& RowName(const CompilerState& state, int32_t row) {
    return state.Symbols[row].Name;
}

// Pushes what the row holds; gives the bytes pushed.
int32_t SaveFrameRow(CompilerState& state, int32_t row, bool keepHL) {
    const SymbolRec& symbol = state.Symbols[row];
    switch (KeptAs(symbol)) {
        case Kept::Word:
            EmitOp(state, keepHL ? opSaveWordKeepingHL : opSaveWord, 0, symbol.Name);
            break;
        case Kept::Byte: EmitOp(state, opSaveByte, 0, symbol.Name); break;
        case Kept::Block:
            if (StorageBytes(symbol) > 0) EmitOp(state, opSaveBlock, StorageBytes(symbol), symbol.Name);
            NoteStackWords(state, StackBytes(symbol) / 2);
            break;
    }
    return StackBytes(symbol);
}

void RestoreFrameRow(CompilerState& state, int32_t row) {
    const SymbolRec& symbol = state.Symbols[row];
    switch (KeptAs(symbol)) {
        case Kept::Word: EmitOp(state, opRestoreWord, 0, symbol.Name); break;
        case Kept::Byte: EmitOp(state, opRestoreByte, 0, symbol.Name); break;
        case Kept::Block:
            if (StorageBytes(symbol) > 0) EmitOp(state, opRestoreBlock, StorageBytes(symbol), symbol.Name);
            NoteStackWords(state, -StackBytes(symbol) / 2);
            break;
    }
}

// The frame's rows in the order the entry saves them: a last parameter that comes in HL first.
std::vector<int32_t> SavedRows(const CompilerState& state, const RoutineRec& routine) {
    std::vector<int32_t> rows;
    bool inHL = LastArgumentInHL(state, routine);
    if (inHL) rows.push_back(routine.Parameters.back());
    for (int32_t row : routine.Frame)
        if (!inHL || row != routine.Parameters.back()) rows.push_back(row);
    return rows;
}

// The arguments lie above the return address, the first deepest; the frame's rows are
// pushed over them.
void WriteRecursiveEntry(CompilerState& state, const RoutineRec& routine) {
    const std::vector<int32_t>& parameters = routine.Parameters;
    bool inHL = LastArgumentInHL(state, routine);
    int32_t pushed = 0;
    for (int32_t row : SavedRows(state, routine)) {
        bool fromHL = inHL && row == parameters.back();
        pushed += SaveFrameRow(state, row, fromHL);
        if (fromHL) EmitOp(state, opStoreVar, 0, RowName(state, row));
    }
    int32_t offset = pushed + 2, hlAt = -1;
    for (size_t i = parameters.size() - (inHL ? 1 : 0); i-- > 0;) {
        const SymbolRec& parameter = state.Symbols[parameters[i]];
        if (hlAt != offset) EmitOp(state, opStackAddress, offset);
        switch (KeptAs(parameter)) {
            case Kept::Word: EmitOp(state, opTakeWord, 0, parameter.Name); break;
            case Kept::Byte: EmitOp(state, opTakeByte, 0, parameter.Name); break;
            case Kept::Block: EmitOp(state, opCopyFromStack, StorageBytes(parameter), parameter.Name); break;
        }
        hlAt = offset + (KeptAs(parameter) == Kept::Block ? StorageBytes(parameter) : 2);
        offset += StackBytes(parameter);
    }
}

void WriteRecursiveExit(CompilerState& state, const RoutineRec& routine) {
    std::vector<int32_t> saved = SavedRows(state, routine);
    for (auto row = saved.rbegin(); row != saved.rend(); ++row) RestoreFrameRow(state, *row);
}

void CompileRoutineBody(CompilerState& state, int32_t index) {
    while (state.Token == tkVar) CompileVarSection(state);
    EmitOp(state, opLabel, 0, state.Routines[index].Name);
    // A routine without a frame has no entry or exit code to wait for.
    bool held = !state.Routines[index].Frame.empty();
    std::vector<KeptLine> body;
    if (held) state.HeldBody = &body;
    state.Expressions = {};
    CompileBlock(state);
    state.HeldBody = nullptr;
    RoutineRec& routine = state.Routines[index];
    routine.Recursive = routine.Forward || MayReach(state, index, index);
    routine.Complete = true;
    // A recursive routine's frame lies on the stack below everything its body pushes.
    int32_t bodyWords = state.Expressions.DeepestWords;
    if (routine.Recursive) WriteRecursiveEntry(state, routine);
    state.Expressions.DeepestWords = bodyWords + state.Expressions.Words;
    if (routine.IsFunction) {
        EmitOp(state, opLoadZero);  // the result of a call that never sets it
        EmitOp(state, opStoreVar, 0, RowName(state, routine.ResultRow));
    }
    WriteCodeLines(state, body);
    if (routine.IsFunction) EmitOp(state, opLoadVar, 0, RowName(state, routine.ResultRow));
    if (routine.Recursive) WriteRecursiveExit(state, routine);
    EmitOp(state, opReturn);
    KeepStackRoom(state, routine.Name);
    LeaveRoutine(state);
}

void CompileForwardBody(CompilerState& state, int32_t index) {
    ExpectToken(state, tkIdent);
    state.CurrentRoutine = index;
    const RoutineRec& routine = state.Routines[index];
    // A repeated parameter list names the parameters again: read it before they are in scope.
    Header header = ReadHeader(state, routine.IsFunction, true);
    for (int32_t row : routine.Parameters) AddLocalName(state, SourceName(state, routine, row), row);
    MatchForwardHeader(state, routine, header);
    CompileRoutineBody(state, index);
}

}  // namespace

int32_t StorageBytes(const SymbolRec& symbol) {
    switch (symbol.VarType) {
        case tString: return symbol.Dim1 + 1;
        case tArrayWord: return 2 * symbol.Dim1 * symbol.Dim2;
        case tArrayByte:
        case tArrayString: return symbol.Dim1 * symbol.Dim2;
        default: return 2;
    }
}

int32_t StackBytes(const SymbolRec& symbol) {
    if (KeptAs(symbol) != Kept::Block) return 2;
    return (StorageBytes(symbol) + 1) & ~1;
}

void NoteStackWords(CompilerState& state, int32_t words) {
    ExpressionStack& stack = state.Expressions;
    stack.Words += words;
    stack.DeepestWords = std::max(stack.DeepestWords, stack.Words);
}

bool LastArgumentInHL(const CompilerState& state, const RoutineRec& routine) {
    return !routine.Parameters.empty() && KeptAs(state.Symbols[routine.Parameters.back()]) != Kept::Block;
}

bool IsFunction(const CompilerState& state, int32_t row) {
    int32_t routine = state.Symbols[row].Routine;
    return routine >= 0 && state.Routines[routine].IsFunction;
}

void CompileProcedure(CompilerState& state) {
    bool isFunction = state.Token == tkFunction;
    ExpectToken(state, state.Token);
    int32_t forward = ForwardNamed(state, isFunction);
    if (forward >= 0) return CompileForwardBody(state, forward);
    std::string written = state.Token == tkIdent ? state.WordAsWritten : "";
    int32_t index = static_cast<int32_t>(state.Routines.size());
    state.Routines.emplace_back();
    state.Routines[index].Name = GetNewName(state);
    state.Routines[index].Written = std::move(written);
    state.Routines[index].IsFunction = isFunction;
    AddSymbol(state, state.Routines[index].Name, tVoid, 0, 0, 0, 0);
    state.Symbols.back().Routine = index;
    state.CurrentRoutine = index;
    DeclareHeader(state, index, ReadHeader(state, isFunction, false));
    if (state.Token != tkForward) return CompileRoutineBody(state, index);
    ExpectToken(state, tkForward);
    ExpectToken(state, tkSemicolon);
    state.Routines[index].Forward = true;
    LeaveRoutine(state);
}

void RefuseMissingBodies(CompilerState& state) {
    for (const RoutineRec& routine : state.Routines)
        if (!routine.Complete) AbortCompile(state, "Missing body of forward " + routine.Written);
}

void NoteLoopLimit(CompilerState& state, int32_t variableRow, int32_t limitRow) {
    if (state.CurrentRoutine < 0 || variableRow < 0) return;
    std::vector<int32_t>& frame = state.Routines[state.CurrentRoutine].Frame;
    for (int32_t row : frame)
        if (row == variableRow) return frame.push_back(limitRow);
}

}  // namespace velmar
