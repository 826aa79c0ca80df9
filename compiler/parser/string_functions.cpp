// The standard functions of strings and numbers (rows of standard_names.cpp): LENGTH,
// POS, VAL and VALOK give a number in HL; CHR, STR and COPY give a string, appended to
// StringTarget as any string operand is. A string argument is one string operand: a
// literal, a STRING or an element of an ARRAYSTRING.

#include "compiler/codegen/emitter.h"
#include "compiler/codegen/library_linker.h"
#include "compiler/parser/call_arguments.h"
#include "compiler/parser/parser.h"
#include "compiler/parser/standard_calls.h"
#include "compiler/reader/error_report.h"
#include "compiler/scanner/scanner.h"
#include "compiler/scanner/token_table.h"
#include "compiler/tables/symbol_table.h"

namespace velmar {

namespace {

const char kElementOperand[] = "(addr_array_string)";

// A literal, a STRING, or an element of an ARRAYSTRING (without an index, the one addressed
// last): the operand that names it.
std::string ReadStringArgument(CompilerState& state) {
    if (state.Token == tkString) return ReadStringLiteral(state);
    if (state.Token != tkIdent) AbortCompile(state, "Invalid string expression");
    int32_t row = SymbolIndex(state, "_" + state.TokenText);
    int32_t type = row < 0 ? -1 : state.Symbols[row].VarType;
    if (type != tString && type != tArrayString) AbortCompile(state, "Uncompatible type");
    ExpectToken(state, tkIdent);
    if (type == tString) {
        std::string operand = StorageOperand(state.Symbols[row]);
        NoteStringRead(state, operand);
        return operand;
    }
    if (state.Token == tkLBracket) CompileStringElementAddress(state, row);
    MarkLibrarySection(state, libPutAddrArrayString);
    return kElementOperand;
}

// A string argument whose address waits on the stack while the arguments after it are
// computed, since they may address other elements.
void PushStringArgument(CompilerState& state) {
    EmitOp(state, opPushString, 0, ReadStringArgument(state));
}

// CHR(N) and STR(N): a library buffer holds the string made from N, then it is appended.
void CompileMadeString(CompilerState& state, const StandardName& name, uint8_t makeOp,
                       const char* buffer) {
    CompileCallArguments(state, name.MinArguments, name.MaxArguments,
                         [&](int) { CompileExpression(state); });
    EmitOp(state, makeOp);
    AppendOperand(state, buffer);
}

}  // namespace

// A literal's length is known; the others are read where they are.
void CompileLength(CompilerState& state, const StandardName& name) {
    CompileCallArguments(state, name.MinArguments, name.MaxArguments, [&](int) {
        if (state.Token != tkString)
            return EmitOp(state, opStringLength, 0, ReadStringArgument(state));
        int32_t length = static_cast<int32_t>(state.TokenText.size());
        ExpectToken(state, tkString);
        EmitOp(state, opLoadConst, length);
    });
}

// POS(T, S): where T first stands in S.
void CompilePos(CompilerState& state, const StandardName& name) {
    CompileCallArguments(state, name.MinArguments, name.MaxArguments, [&](int place) {
        if (place == 0) PushStringArgument(state);
        else EmitOp(state, opFindString, 0, ReadStringArgument(state));
    });
}

void CompileVal(CompilerState& state, const StandardName& name) {
    CompileCallArguments(state, name.MinArguments, name.MaxArguments,
                         [&](int) { EmitOp(state, opValString, 0, ReadStringArgument(state)); });
}

void CompileValOk(CompilerState& state, const StandardName& name) {
    CompileCallArguments(state, name.MinArguments, name.MaxArguments, [](int) {});
    EmitOp(state, opLoadValOk);
}

void CompileChr(CompilerState& state, const StandardName& name) {
    CompileMadeString(state, name, opCharToString, "char_string");
}

void CompileStr(CompilerState& state, const StandardName& name) {
    CompileMadeString(state, name, opNumberToString, "string_number");
}

// COPY(S, P, N): the source and P wait on the stack while N is computed; the part is then
// appended straight from the source.
void CompileCopy(CompilerState& state, const StandardName& name) {
    CompileCallArguments(state, name.MinArguments, name.MaxArguments, [&](int place) {
        if (place == 0) return PushStringArgument(state);
        CompileExpression(state);
        if (place == 1) EmitOp(state, opPush);
    });
    EmitOp(state, opStringPart);
    AppendOperand(state, "", opAppendPart);
}

}  // namespace velmar
