// String expressions and the statement that starts with a name. Strings are built by
// appending each operand to StringTarget with the library's add_string.
#include "compiler/codegen/emitter.h"
#include "compiler/codegen/library_linker.h"
#include "compiler/parser/parser.h"
#include "compiler/reader/source_reader.h"
#include "compiler/scanner/scanner.h"
#include "compiler/scanner/token_table.h"
#include "compiler/tables/string_pool.h"
#include "compiler/tables/symbol_table.h"

namespace velmar {

namespace {

const char kArrayStringOperand[] = "(addr_array_string)";

void CompileArrayAssignment(CompilerState& state, int32_t row) {
    bool words = state.Symbols[row].VarType == tArrayWord;
    CompileElementAddress(state, row);
    ExpectToken(state, tkAssign);
    CompileExpression(state);
    EmitOp(state, words ? opStoreWordIndirect : opStoreByteIndirect);
}

// Appends to the element's current contents; without an index, to the element addressed last.
void CompileStringArrayAssignment(CompilerState& state, int32_t row) {
    if (state.Token == tkLBracket) CompileStringElementAddress(state, row);
    ExpectToken(state, tkAssign);
    state.StringTarget = kArrayStringOperand;
    CompileStringExpression(state);
    MarkLibrarySection(state, libPutAddrArrayString);
}

}  // namespace

void CompileStringFactor(CompilerState& state) {
    if (state.Token == tkString) {
        std::string label = AddStringConst(state, state.TokenText);
        ExpectToken(state, tkString);
        if (state.StringConsts.LastLength() != 0) EmitOp(state, opAppendString, 0, label);
        return;
    }
    if (state.Token != tkIdent) AbortCompile(state, "Invalid string expression");
    std::string name = GetName(state);
    int32_t row = SymbolIndex(state, name);
    int32_t type = row < 0 ? -1 : state.Symbols[row].VarType;
    if (type == tString) {
        EmitOp(state, opAppendString, 0, name);
    } else if (type == tArrayString) {
        if (state.Token == tkLBracket) CompileStringElementAddress(state, row);
        MarkLibrarySection(state, libPutAddrArrayString);
        EmitOp(state, opAppendString, 0, kArrayStringOperand);
    } else {
        AbortCompile(state, "Uncompatible type");
    }
}

void CompileStringExpression(CompilerState& state) {
    CompileStringFactor(state);
    while (state.Token == tkPlus) {
        ExpectToken(state, tkPlus);
        CompileStringFactor(state);
    }
}

void CompileAssignment(CompilerState& state) {
    std::string name = GetName(state);
    int32_t row = SymbolIndex(state, name);
    if (row < 0) ReportExpected(state, "identifier");
    switch (state.Symbols[row].VarType) {
        case tWord:
        case tByte:
        case tLong:
            ExpectToken(state, tkAssign);
            CompileExpression(state);
            EmitOp(state, opStoreVar, 0, name);
            break;
        case tString:
            state.StringTarget = name;
            ExpectToken(state, tkAssign);
            EmitOp(state, opClearString, 0, state.StringTarget);
            CompileStringExpression(state);
            break;
        case tVoid: EmitOp(state, opCall, 0, name); break;
        case tArrayWord:
        case tArrayByte: CompileArrayAssignment(state, row); break;
        case tArrayString: CompileStringArrayAssignment(state, row); break;
    }
}

}  // namespace velmar
