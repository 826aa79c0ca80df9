/*
 * Keeps symbols in one growing vector. NameIndex resolves a repeated name to its newest row.
 * Procedure-local names live in a separate map that is searched first and emptied by
 * CloseLocalScope. Types are searched linearly, with the last match winning. Failures are reported
 * through the SourceReader the tables hold.
 */
#include "compiler/tables/symbol_table.h"

#include "compiler/reader/error_report.h"

namespace velmar {

const std::array<TypeRec, 8> PredefinedTypes = {{
    {"_WORD", 2}, {"_BYTE", 1}, {"_LONG", 4}, {"_STRING", 2},
    {"_VOID", 0}, {"_ARRAYWORD", 2}, {"_ARRAYBYTE", 1}, {"_ARRAYSTRING", 1},
}};

void AddSymbol(SymbolTables& tables, const std::string& name, int32_t varType, uint8_t isVar,
               uint8_t dims, uint16_t dim1, uint16_t dim2) {
    // Names are cut to 32 characters. A lookup by the longer name then compares unequal, so such a
    // symbol is never found by it.
    tables.Symbols.push_back({name.substr(0, kMaxNameLength), varType, isVar, dims, dim1, dim2});
    // Must follow the push_back, because Add reads the new row's Name.
    tables.LastSymbolRow.Add(tables.Symbols, tables.SymbolCount() - 1);
}

void AddLocalSymbol(SymbolTables& tables, const std::string& sourceName,
                    const std::string& storageName, int32_t varType, uint8_t dims, uint16_t dim1,
                    uint16_t dim2, uint8_t isRef) {
    // The row is marked as a variable and stored under storageName, so only LocalNames can reach
    // it by its source name.
    tables.Symbols.push_back({storageName, varType, 1, dims, dim1, dim2, isRef});
    int32_t row = tables.SymbolCount() - 1;
    tables.LastSymbolRow.Add(tables.Symbols, row);
    AddLocalName(tables, sourceName, row);
}

void AddLocalName(SymbolTables& tables, const std::string& sourceName, int32_t row) {
    // As for a global, a name longer than the table holds is never found.
    if (sourceName.size() <= kMaxNameLength) tables.LocalNames[sourceName] = row;
}

void CloseLocalScope(SymbolTables& tables) { tables.LocalNames.clear(); }

int32_t SymbolIndex(const SymbolTables& tables, const std::string& name) {
    // Outside a procedure the map is empty, and the hash lookup is skipped.
    if (!tables.LocalNames.empty()) {
        auto local = tables.LocalNames.find(name);
        if (local != tables.LocalNames.end()) return local->second;
    }
    return tables.LastSymbolRow.Find(tables.Symbols, name);
}

int32_t SymbolType(const SymbolTables& tables, const std::string& name) {
    int32_t row = SymbolIndex(tables, name);
    return row < 0 ? -1 : tables.Symbols[row].VarType;
}

int32_t SymbolTypeOrFail(const SymbolTables& tables, const std::string& name) {
    int32_t type = SymbolType(tables, name);
    // If ReportUndeclared returns, the caller still gets -1.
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
