// The compile-time tables: the symbol table (variables, procedures, FOR limits, the main
// block), the eight predefined types and the string literal pool. A name may be added twice;
// every lookup finds the row added last.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "compiler/reader/source_reader.h"
#include "compiler/tables/name_index.h"
#include "compiler/tables/string_const_pool.h"

namespace velmar {

enum TypeCode : int32_t {
    tWord = 0, tByte, tLong, tString, tVoid, tArrayWord, tArrayByte, tArrayString,
};

struct SymbolRec {
    std::string Name;   // at most kMaxNameLength characters
    int32_t VarType = 0;
    uint8_t IsVar = 0;
    uint8_t Dims = 0;
    uint16_t Dim1 = 0;
    uint16_t Dim2 = 0;
    // A VAR parameter: its storage is one word, the address of the variable it stands for.
    uint8_t IsRef = 0;
    int32_t Routine = -1;  // of a procedure or function: its row in the parser's routines
};

struct TypeRec {
    std::string Name;
    uint16_t Size;
};

constexpr size_t kMaxNameLength = 32;

extern const std::array<TypeRec, 8> PredefinedTypes;

struct SymbolTables {
    explicit SymbolTables(SourceReader& errors) : Errors(errors) {}

    SourceReader& Errors;  // where a lookup that must succeed reports its failure

    std::vector<SymbolRec> Symbols;
    NameIndex LastSymbolRow;  // the row each name finds
    std::array<TypeRec, 8> Types = PredefinedTypes;
    int32_t TypeCount = 8;
    StringConstPool StringConsts;
    // Inside a procedure: its parameters' and locals' source names (as GetName gives them),
    // each with its row; they hide every other row of the same name.
    std::unordered_map<std::string, int32_t> LocalNames;

    int32_t SymbolCount() const { return static_cast<int32_t>(Symbols.size()); }
    int32_t StringCount() const { return StringConsts.Count(); }
};

void AddSymbol(SymbolTables& tables, const std::string& name, int32_t varType, uint8_t isVar,
               uint8_t dims, uint16_t dim1, uint16_t dim2);
// A parameter or local of the procedure being compiled: its row is named `storageName`, which
// no source name can be, and `sourceName` finds it until the procedure ends (CloseLocalScope).
void AddLocalSymbol(SymbolTables& tables, const std::string& sourceName,
                    const std::string& storageName, int32_t varType, uint8_t dims, uint16_t dim1,
                    uint16_t dim2, uint8_t isRef);
// Makes `sourceName` find `row` again, for the body of a routine declared FORWARD.
void AddLocalName(SymbolTables& tables, const std::string& sourceName, int32_t row);
void CloseLocalScope(SymbolTables& tables);
int32_t SymbolIndex(const SymbolTables& tables, const std::string& name);  // -1 when absent
int32_t SymbolType(const SymbolTables& tables, const std::string& name);   // -1 when absent
int32_t SymbolTypeOrFail(const SymbolTables& tables, const std::string& name);
int32_t TypeIndex(const SymbolTables& tables, const std::string& name);    // -1 when absent

// Pools a literal and gives the label of its string constant: _STR0, _STR1, ... by row.
std::string AddStringConst(SymbolTables& tables, const std::string& text);

// The decimal text of every number the compiler writes.
inline std::string DecimalText(int32_t value) { return std::to_string(value); }

}  // namespace velmar
