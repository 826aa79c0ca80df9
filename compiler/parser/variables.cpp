// Loads and stores of plain variables. A VAR parameter holds the address of the variable it
// stands for, so the code reaches that variable through it.
#include "compiler/codegen/emitter.h"
#include "compiler/parser/parser.h"

namespace velmar {

std::string StorageOperand(const SymbolRec& symbol) {
    return symbol.IsRef ? "(" + symbol.Name + ")" : symbol.Name;
}

namespace {

// A plain variable by its own operation; a VAR parameter through the address it holds, by
// the operation for the size of the variable it stands for.
void AccessVariable(CompilerState& state, int32_t row, uint8_t plain, uint8_t refByte,
                    uint8_t refWord) {
    const SymbolRec& symbol = state.Symbols[row];
    if (!symbol.IsRef) return EmitOp(state, plain, 0, symbol.Name);
    bool byte = state.Types[symbol.VarType].Size == 1;
    TagNextLine(state, kTagAnyVariable);
    EmitOp(state, byte ? refByte : refWord, 0, symbol.Name);
}

}  // namespace

void LoadVariable(CompilerState& state, int32_t row) {
    AccessVariable(state, row, opLoadVar, opLoadRefByte, opLoadRefWord);
}

void StoreVariable(CompilerState& state, int32_t row) {
    AccessVariable(state, row, opStoreVar, opStoreRefByte, opStoreRefWord);
}

}  // namespace velmar
