// The symbol table (variables, procedures, FOR limits, the main block) and the eight
// predefined types. A name may be added twice; every lookup finds the row added last.
#pragma once

#include <cstdint>
#include <string>

#include "compiler/tables/compiler_state.h"

namespace velmar {

extern const TypeRec PredefinedTypes[8];

void AddSymbol(CompilerState& state, const std::string& name, int32_t varType, uint8_t isVar,
               uint8_t dims, uint16_t dim1, uint16_t dim2);
int32_t SymbolIndex(const CompilerState& state, const std::string& name);  // -1 when absent
int32_t SymbolType(const CompilerState& state, const std::string& name);   // -1 when absent
int32_t SymbolTypeOrFail(CompilerState& state, const std::string& name);
int32_t TypeIndex(const CompilerState& state, const std::string& name);    // -1 when absent

}  // namespace velmar
