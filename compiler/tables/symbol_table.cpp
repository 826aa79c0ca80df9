#include "compiler/tables/symbol_table.h"

#include "compiler/reader/error_report.h"

namespace velmar {

const std::array<TypeRec, 8> PredefinedTypes = {{
    {"_WORD", 2}, {"_BYTE", 1}, {"_LONG", 4}, {"_STRING", 2},
    {"_VOID", 0}, {"_ARRAYWORD", 2}, {"_ARRAYBYTE", 1}, {"_ARRAYSTRING", 1},
}};

void AddSymbol(SymbolTables& tables, const std::string& name, int32_t varType, uint8_t isVar,
               uint8_t dims, uint16_t dim1, uint16_t dim2) {
    tables.Symbols.push_back({name.substr(0, kMaxNameLength), varType, isVar, dims, dim1, dim2});
    tables.LastSymbolRow.Add(tables.Symbols, tables.SymbolCount() - 1);
}

int32_t SymbolIndex(const SymbolTables& tables, const std::string& name) {
    return tables.LastSymbolRow.Find(tables.Symbols, name);
}

int32_t SymbolType(const SymbolTables& tables, const std::string& name) {
    int32_t row = SymbolIndex(tables, name);
    return row < 0 ? -1 : tables.Symbols[row].VarType;
}

int32_t SymbolTypeOrFail(const SymbolTables& tables, const std::string& name) {
    int32_t type = SymbolType(tables, name);
    if (type < 0) ReportUndeclared(tables.Errors, name);
    return type;
}

int32_t TypeIndex(const SymbolTables& tables, const std::string& name) {
    int32_t result = -1;
    for (int32_t row = 0; row < tables.TypeCount; ++row)
        if (tables.Types[row].Name == name) result = row;
    return result;
}

std::string AddStringConst(SymbolTables& tables, const std::string& text) {
    if (text.size() > StringConstPool::kMaxLength)
        AbortCompile(tables.Errors, "String constant too long");
    std::string name = "_STR" + DecimalText(tables.StringCount());
    tables.StringConsts.Add(text);
    return name;
}

}  // namespace velmar
