/*
 * Resets a CompilerState for a new compilation: counters, symbol table, name index and literal
 * pool are emptied, and the eight predefined types are restored. It then reads the first character
 * and the first token, so the parser starts with a token in hand.
 */
#include "compiler/tables/compiler_state.h"

#include "compiler/reader/source_reader.h"
#include "compiler/tables/symbol_table.h"

namespace velmar {

void InitCompiler(CompilerState& state) {
    state.LineNo = 0;
    state.ErrorLine = 1;
    state.LabelCount = 0;
    state.Symbols.clear();
    state.LastSymbolRow.Clear();
    state.StringConsts.Clear();
    std::copy(std::begin(PredefinedTypes), std::end(PredefinedTypes), state.Types.begin());
    // Matches the eight rows just copied from PredefinedTypes.
    state.TypeCount = 8;
    state.ProgramName = "NONAME";
    // Comes before NextToken, which starts its token from the character in Look.
    ReadNextChar(state);
    NextToken(state);
}

}  // namespace velmar
