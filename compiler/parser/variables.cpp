// Loads and stores of plain variables. A VAR parameter holds the address of the variable it
// stands for, so the code reaches that variable through it.
#include "compiler/codegen/emitter.h"
#include "compiler/parser/parser.h"

namespace velmar {

std::string StorageOperand(const SymbolRec& symbol) {
    return symbol.IsRef ? "(" + symbol.Name + ")" : symbol.Name;
}

void LoadVariable(CompilerState& state, int32_t row) {
    const SymbolRec& symbol = state.Symbols[row];
    if (!symbol.IsRef) return EmitOp(state, opLoadVar, 0, symbol.Name);
    bool byte = state.Types[symbol.VarType].Size == 1;
    TagNextLine(state, kTagAnyVariable);
    EmitOp(state, byte ? opLoadRefByte : opLoadRefWord, 0, symbol.Name);
}

void StoreVariable(CompilerState& state, int32_t row) {
    const SymbolRec& symbol = state.Symbols[row];
    if (!symbol.IsRef) return EmitOp(state, opStoreVar, 0, symbol.Name);
    bool byte = state.Types[symbol.VarType].Size == 1;
    TagNextLine(state, kTagAnyVariable);
    EmitOp(state, byte ? opStoreRefByte : opStoreRefWord, 0, symbol.Name);
}

}  // namespace velmar
