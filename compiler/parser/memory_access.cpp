// PEEK, DPEEK, POKE, DPOKE and ADDR: memory by its address. A constant address is written
// into the load or the store itself, as a global variable's address is; a word is stored low
// byte first. Nothing here is checked by --checks: the address is the program's own business.
#include <optional>
#include <vector>

#include "compiler/codegen/emitter.h"
#include "compiler/parser/call_arguments.h"
#include "compiler/parser/parser.h"
#include "compiler/parser/standard_calls.h"
#include "compiler/reader/error_report.h"
#include "compiler/scanner/scanner.h"
#include "compiler/scanner/token_table.h"
#include "compiler/tables/symbol_table.h"

namespace velmar {

namespace {

// Compiles an address: a number alone is given back, its load unwritten; any other
// expression's code is written.
std::optional<std::string> CompileAddress(CompilerState& state) {
    std::optional<int32_t> value = CompileUnlessConstant(state, [&] { CompileExpression(state); });
    if (value) return DecimalText(*value);
    return std::nullopt;
}

void CompileLoad(CompilerState& state, const StandardName& name, uint8_t byAddress,
                 uint8_t atConstant) {
    CompileCallArguments(state, name.MinArguments, name.MaxArguments, [&](int) {
        std::optional<std::string> address = CompileAddress(state);
        if (address) return EmitOp(state, atConstant, 0, *address);
        TagNextLine(state, kTagAnyVariable);
        EmitOp(state, byAddress);
    });
}

// The address waits on the stack while the value is computed, unless it is a constant.
void CompileStore(CompilerState& state, const StandardName& name, uint8_t byAddress,
                  uint8_t atConstant) {
    std::optional<std::string> address;
    CompileCallArguments(state, name.MinArguments, name.MaxArguments, [&](int place) {
        if (place == 1) return CompileExpression(state);
        address = CompileAddress(state);
        if (!address) EmitOp(state, opPush);
    });
    if (address) return EmitOp(state, atConstant, 0, *address);
    TagNextLine(state, kTagAnyVariable);
    EmitOp(state, byAddress);
}

// A variable, an element, a whole array or a routine; a STRING's address is that of its
// length byte, a VAR parameter's that of the variable it stands for.
void CompileAddressOf(CompilerState& state) {
    int32_t row = state.Token == tkIdent ? SymbolIndex(state, "_" + state.TokenText) : -1;
    if (row < 0) ReportUndeclared(state, "_" + state.TokenText, NameAt::CurrentToken);
    ExpectToken(state, tkIdent);
    const SymbolRec& symbol = state.Symbols[row];
    if (state.Token != tkLBracket) {
        EmitOp(state, symbol.IsRef ? opDpeekAt : opLoadAddress, 0, symbol.Name);
    } else if (symbol.VarType == tArrayWord || symbol.VarType == tArrayByte) {
        CompileElementAddress(state, row);
        EmitOp(state, opPopAddress);
    } else if (symbol.VarType == tArrayString) {
        CompileStringElementAddress(state, row);
        EmitOp(state, opLoadAddress, 0, "(addr_array_string)");
    } else {
        ExpectToken(state, tkRParen);  // an index only for an array
    }
}

}  // namespace

void CompilePeek(CompilerState& state, const StandardName& name) {
    CompileLoad(state, name, opPeek, opPeekAt);
}

void CompileDpeek(CompilerState& state, const StandardName& name) {
    CompileLoad(state, name, opDpeek, opDpeekAt);
}

void CompilePoke(CompilerState& state, const StandardName& name) {
    CompileStore(state, name, opStoreByteIndirect, opPokeAt);
}

void CompileDpoke(CompilerState& state, const StandardName& name) {
    CompileStore(state, name, opStoreWordIndirect, opDpokeAt);
}

void CompileAddr(CompilerState& state, const StandardName& name) {
    CompileCallArguments(state, name.MinArguments, name.MaxArguments,
                         [&](int) { CompileAddressOf(state); });
}

}  // namespace velmar
