// String relations. At the top of a condition a string operand (a literal, a STRING, or an
// element of an ARRAYSTRING with its index) that stands before a relational operator is
// compared with one more string operand by the library's compare_string. It leaves HL and
// the flags as opGreater does, so the operator's jumps and any further relations of the
// chain follow as for numbers.
#include "compiler/codegen/emitter.h"
#include "compiler/parser/parser.h"
#include "compiler/reader/error_report.h"
#include "compiler/scanner/scanner.h"
#include "compiler/scanner/token_table.h"
#include "compiler/tables/symbol_table.h"

namespace velmar {

namespace {

const char kUncompatible[] = "Uncompatible type";
const char kElementOperand[] = "(addr_array_string)";

int32_t CurrentNameType(CompilerState& state) {
    return state.Token == tkIdent ? SymbolType(state, "_" + state.TokenText) : -1;
}

// The index of an element, once its array's name is read; the element's address is then in
// addr_array_string.
std::string ReadElementOperand(CompilerState& state, const std::string& array) {
    CompileStringElementAddress(state, SymbolIndex(state, array));
    return kElementOperand;
}

// A string relation's right operand: one string operand, nothing else.
std::string ReadRightStringOperand(CompilerState& state) {
    if (state.Token == tkString) return ReadStringLiteral(state);
    int32_t type = CurrentNameType(state);
    if (type == tString) return StorageOperand(state.Symbols[SymbolIndex(state, GetName(state))]);
    if (type != tArrayString) AbortCompile(state, kUncompatible);
    std::string array = GetName(state);
    if (state.Token != tkLBracket) AbortCompile(state, kUncompatible);
    return ReadElementOperand(state, array);
}

void CompileStringRelation(CompilerState& state, const std::string& left) {
    EmitOp(state, opPushString, 0, left);
    uint8_t relation = state.Token;
    ExpectToken(state, relation);
    EmitOp(state, opCompareString, 0, ReadRightStringOperand(state));
    OpenRelation(state, relation);
    if (IsAddOp(state.Token) || IsMulOp(state.Token)) AbortCompile(state, kUncompatible);
}

}  // namespace

bool StartsStringOperand(CompilerState& state) {
    int32_t type = CurrentNameType(state);
    return state.Token == tkString || type == tString || type == tArrayString;
}

void CompileStringRelationOrFactor(CompilerState& state) {
    std::string left;
    if (state.Token == tkString) {
        left = ReadStringLiteral(state);
    } else {
        bool isString = CurrentNameType(state) == tString;
        std::string name = GetName(state);
        int32_t row = SymbolIndex(state, name);
        if (isString && state.Token == tkLBracket)
            return CompileCharRead(state, StorageOperand(state.Symbols[row]));
        if (!isString && state.Token == tkLBracket) {
            left = ReadElementOperand(state, name);
            if (state.Token == tkLBracket) return CompileCharRead(state, left);
        } else if (isString && IsRelOp(state.Token)) {
            left = StorageOperand(state.Symbols[row]);
        } else {
            LoadVariable(state, row);  // the number it always was
            return;
        }
    }
    if (!IsRelOp(state.Token)) AbortCompile(state, kUncompatible);
    CompileStringRelation(state, left);
}

// A character of a string is a number; a string is not.
void CompileFactorRefusingStrings(CompilerState& state) {
    int32_t type = CurrentNameType(state);
    if (type != tString && type != tArrayString) AbortCompile(state, kUncompatible);
    std::string name = GetName(state);
    int32_t row = SymbolIndex(state, name);
    if (type == tArrayString && state.Token != tkLBracket) return LoadVariable(state, row);
    std::string operand =
        type == tString ? StorageOperand(state.Symbols[row]) : ReadElementOperand(state, name);
    if (state.Token != tkLBracket) AbortCompile(state, kUncompatible);
    CompileCharRead(state, operand);
}

}  // namespace velmar
