// Calls of procedures and functions. A routine that is not recursive finds its arguments at
// its parameters' fixed addresses, where the caller stores them as it computes them. A
// recursive one, and one whose body is still to come, takes them from the stack, the last
// one in HL: its parameters still hold the running activation's values until its entry has
// saved them. A VAR argument is the address of the caller's variable.
#include "compiler/codegen/emitter.h"
#include "compiler/codegen/library_linker.h"
#include "compiler/parser/call_arguments.h"
#include "compiler/parser/parser.h"
#include "compiler/reader/error_report.h"
#include "compiler/scanner/scanner.h"
#include "compiler/scanner/token_table.h"
#include "compiler/tables/symbol_table.h"

namespace velmar {

namespace {

const char kUncompatible[] = "Uncompatible type";
const char kElementOperand[] = "addr_array_string";
const char kStringTemp[] = "string_temp";
constexpr int32_t kStringTempBytes = 256;  // its length byte and 255 characters
constexpr int32_t kMostDroppedWords = 3;  // popped one by one: fewer T-states than moving SP

bool TakesArgumentsFromStack(const RoutineRec& routine) {
    return !routine.Complete || routine.Recursive;
}

bool SameVariableType(const SymbolRec& argument, const SymbolRec& parameter) {
    if (argument.VarType != parameter.VarType) return false;
    if (parameter.VarType == tWord || parameter.VarType == tByte) return true;
    return argument.Dims == parameter.Dims && argument.Dim1 == parameter.Dim1 &&
           argument.Dim2 == parameter.Dim2;
}

// An element of an ARRAYSTRING of capacity n passes as a STRING[n].
bool ElementMatches(const SymbolRec& array, const SymbolRec& parameter) {
    switch (array.VarType) {
        case tArrayWord: return parameter.VarType == tWord;
        case tArrayByte: return parameter.VarType == tByte;
        case tArrayString:
            return parameter.VarType == tString && uint16_t(array.Dim2 - 1) == parameter.Dim1;
        default: return false;
    }
}

// A variable, or an element, of the parameter's type: its address goes to HL.
void CompileReferenceArgument(CompilerState& state, const SymbolRec& parameter) {
    int32_t row = state.Token == tkIdent ? SymbolIndex(state, "_" + state.TokenText) : -1;
    if (row < 0 || !state.Symbols[row].IsVar) AbortCompile(state, kUncompatible);
    const SymbolRec argument = state.Symbols[row];
    bool whole = SameVariableType(argument, parameter);
    bool element = ElementMatches(argument, parameter);
    if (!whole && !element) AbortCompile(state, kUncompatible);
    ExpectToken(state, tkIdent);
    if (state.Token == tkLBracket && element) {
        if (argument.VarType == tArrayString) {
            CompileStringElementAddress(state, row);
            EmitOp(state, opDpeekAt, 0, kElementOperand);
        } else {
            CompileElementAddress(state, row);
            EmitOp(state, opPopAddress);
        }
    } else if (whole) {
        EmitOp(state, argument.IsRef ? opDpeekAt : opLoadAddress, 0, argument.Name);
    } else {
        AbortCompile(state, kUncompatible);
    }
    if (state.Token != tkComma && state.Token != tkRParen) AbortCompile(state, kUncompatible);
}

// The argument's value in HL (a VAR parameter's: the address), or a string built into the
// parameter itself. Returns false for the string.
bool CompileArgument(CompilerState& state, int32_t parameterRow) {
    const SymbolRec parameter = state.Symbols[parameterRow];
    if (parameter.IsRef) {
        CompileReferenceArgument(state, parameter);
        return true;
    }
    if (parameter.VarType != tString) {
        CompileExpression(state);
        return true;
    }
    // A call in an index of a string being built (T[F('Q')]): that string's appends go on
    // into its own target once the argument is built.
    const std::string target = state.StringTarget;
    const uint8_t capacity = state.StringCapacity;
    state.ArgumentCells.push_back(parameterRow);
    CompileStringInto(state, parameterRow, true);
    state.ArgumentCells.pop_back();
    state.StringTarget = target;
    state.StringCapacity = capacity;
    return false;
}

// An argument for a routine that finds its arguments at its parameters: its lines, held
// until all arguments are read, since a call in a later argument may enter the routine and
// store arguments of its own.
struct HeldArgument {
    std::vector<KeptLine> Lines;
    bool Calls = false;  // it calls a procedure or function
    bool Word = false;   // it leaves a word in HL, to store at the parameter
    int32_t Parameter = -1;
};

HeldArgument HoldArgument(CompilerState& state, int32_t parameter) {
    state.HeldCodes.emplace_back().Direct = true;
    uint32_t calls = state.CallsCompiled;
    HeldArgument held;
    held.Word = CompileArgument(state, parameter);
    held.Calls = state.CallsCompiled != calls;
    held.Parameter = parameter;
    held.Lines = std::move(state.HeldCodes.back().Pending);
    state.HeldCodes.pop_back();
    return held;
}

// Each argument goes straight to its parameter, unless a later argument calls: then it
// waits on the stack until that call is done, a word from HL, a string as a block of its
// parameter (where it was built), since the call may enter the routine and store arguments
// of its own.
void StoreArguments(CompilerState& state, const std::vector<HeldArgument>& arguments) {
    size_t lastCalling = 0;
    for (size_t i = 0; i < arguments.size(); ++i)
        if (arguments[i].Calls) lastCalling = i;
    std::vector<size_t> waiting;
    int32_t waitingWords = 0;
    for (size_t i = 0; i < arguments.size(); ++i) {
        WriteCodeLines(state, arguments[i].Lines);
        const SymbolRec& parameter = state.Symbols[arguments[i].Parameter];
        if (i < lastCalling) {
            if (arguments[i].Word) EmitOp(state, opPush);
            else EmitOp(state, opSaveBlock, StorageBytes(parameter), parameter.Name);
            waiting.push_back(i);
            waitingWords += arguments[i].Word ? 1 : StackBytes(parameter) / 2;
        } else if (arguments[i].Word) {
            EmitOp(state, opStoreVar, 0, parameter.Name);
        }
    }
    // Those words were not on the stack while the later arguments were compiled.
    state.Expressions.DeepestWords += waitingWords;
    for (auto i = waiting.rbegin(); i != waiting.rend(); ++i) {
        const SymbolRec& parameter = state.Symbols[arguments[*i].Parameter];
        if (arguments[*i].Word) {
            EmitOp(state, opPopAddress);
            EmitOp(state, opStoreVar, 0, parameter.Name);
        } else {
            EmitOp(state, opRestoreBlock, StorageBytes(parameter), parameter.Name);
        }
    }
}

// For a recursive routine: a word in HL, pushed unless it stays there; a string built in
// string_temp and pushed as a block.
void PushArgument(CompilerState& state, int32_t parameterRow, bool staysInHL) {
    const SymbolRec parameter = state.Symbols[parameterRow];
    if (parameter.IsRef || parameter.VarType != tString) {
        CompileArgument(state, parameterRow);
        if (!staysInHL) EmitOp(state, opPush);
        return;
    }
    CompileStringInTemp(state, std::nullopt, DeclaredCapacity(parameter));
    EmitOp(state, opSaveBlock, StorageBytes(parameter), "string_temp");
    NoteStackWords(state, StackBytes(parameter) / 2);
}

// The arguments in parentheses, which a routine without parameters refuses as a wrong count.
// A recursive routine's are pushed, all but the last, which stays in HL.
void CompileArguments(CompilerState& state, int32_t index) {
    const std::vector<int32_t> parameters = state.Routines[index].Parameters;
    bool fromStack = TakesArgumentsFromStack(state.Routines[index]);
    bool lastInHL = LastArgumentInHL(state, state.Routines[index]);
    int count = static_cast<int>(parameters.size());
    std::vector<HeldArgument> held;
    CompileCallArguments(state, count, count, [&](int place) {
        if (!fromStack) return held.push_back(HoldArgument(state, parameters[place]));
        PushArgument(state, parameters[place], place + 1 == count && lastInHL);
    });
    StoreArguments(state, held);
}

// After the call of a recursive routine: the arguments it found on the stack.
void DropArguments(CompilerState& state, const RoutineRec& routine) {
    int32_t bytes = 0;
    for (size_t i = 0; i < routine.Parameters.size(); ++i)
        if (i + 1 < routine.Parameters.size() || !LastArgumentInHL(state, routine))
            bytes += StackBytes(state.Symbols[routine.Parameters[i]]);
    if (bytes > kMostDroppedWords * 2) {
        EmitOp(state, opDropBytes, bytes);
        return NoteStackWords(state, -bytes / 2);
    }
    for (; bytes > 0; bytes -= 2) EmitOp(state, opDropWord);
}

void NoteCallee(CompilerState& state, int32_t index) {
    if (state.CurrentRoutine < 0) return;
    std::vector<int32_t>& callees = state.Routines[state.CurrentRoutine].Callees;
    for (int32_t callee : callees)
        if (callee == index) return;
    callees.push_back(index);
}

}  // namespace

// A call inside a string expression being built (an index, STR(F(X))): the routine may
// build strings in string_temp too, and call the routine whose argument is being built in
// its parameter's cell, so both wait on the stack meanwhile.
void CompileCall(CompilerState& state, int32_t row, int64_t line) {
    int32_t index = state.Symbols[row].Routine;
    NoteCallee(state, index);
    ++state.CallsCompiled;
    std::vector<std::pair<std::string, int32_t>> kept;  // label, bytes
    if (state.StringBuilds > 0) {
        kept.push_back({kStringTemp, kStringTempBytes});
        MarkLibrarySection(state, libPutStringTemp);  // where string_temp is
    }
    for (int32_t cell : state.ArgumentCells)
        kept.push_back({state.Symbols[cell].Name, StorageBytes(state.Symbols[cell])});
    for (const auto& [label, bytes] : kept) {
        EmitOp(state, opSaveBlock, bytes, label);
        NoteStackWords(state, (bytes + 1) / 2);
    }
    CheckStackBeforeCall(state, state.Routines[index].Name, line);
    CompileArguments(state, index);
    const RoutineRec& routine = state.Routines[index];
    EmitOp(state, routine.IsFunction ? opCallFunction : opCall, 0, routine.Name);
    if (TakesArgumentsFromStack(routine)) DropArguments(state, routine);
    for (auto block = kept.rbegin(); block != kept.rend(); ++block) {
        EmitOp(state, opRestoreBlock, block->second, block->first);  // keeps a result in HL
        NoteStackWords(state, -(block->second + 1) / 2);
    }
}

void CompileRoutineStatement(CompilerState& state, int32_t row, int64_t line) {
    int32_t index = state.Symbols[row].Routine;
    const RoutineRec& routine = state.Routines[index];
    if (index == state.CurrentRoutine && routine.IsFunction && state.Token == tkAssign) {
        ExpectToken(state, tkAssign);
        CompileExpression(state);
        EmitOp(state, opStoreVar, 0, state.Symbols[routine.ResultRow].Name);
        return;
    }
    CompileCall(state, row, line);
}

}  // namespace velmar
