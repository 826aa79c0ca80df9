#include "compiler/tables/symbol_table.h"

#include "compiler/reader/error_report.h"

namespace velmar {

const TypeRec PredefinedTypes[8] = {
    {"_WORD", 2}, {"_BYTE", 1}, {"_LONG", 4}, {"_STRING", 2},
    {"_VOID", 0}, {"_ARRAYWORD", 2}, {"_ARRAYBYTE", 1}, {"_ARRAYSTRING", 1},
};

void AddSymbol(CompilerState& state, const std::string& name, int32_t varType, uint8_t isVar,
               uint8_t dims, uint16_t dim1, uint16_t dim2) {
    state.Symbols.push_back({name.substr(0, kMaxNameLength), varType, isVar, dims, dim1, dim2});
    state.LastSymbolRow.Add(state.Symbols, state.SymbolCount() - 1);
}

int32_t SymbolIndex(const CompilerState& state, const std::string& name) {
    return state.LastSymbolRow.Find(state.Symbols, name);
}

int32_t SymbolType(const CompilerState& state, const std::string& name) {
    int32_t row = SymbolIndex(state, name);
    return row < 0 ? -1 : state.Symbols[row].VarType;
}

int32_t SymbolTypeOrFail(CompilerState& state, const std::string& name) {
    int32_t type = SymbolType(state, name);
    if (type < 0) ReportExpected(state, "identifier");
    return type;
}

int32_t TypeIndex(const CompilerState& state, const std::string& name) {
    int32_t result = -1;
    for (int32_t row = 0; row < state.TypeCount; ++row)
        if (state.Types[row].Name == name) result = row;
    return result;
}

}  // namespace velmar
