/*
 * Holds the table of standard names and hands each call to its row's compiler. A name counts as a
 * standard call only when a row of the asked kind has that text and the symbol table has no entry
 * for the underscored name, so a declared name hides the standard one. CompileStandardCall records
 * the row and position in state.StandardCall, steps past the name, runs the row's Compile, then
 * puts the outer record back.
 */
#include "compiler/parser/standard_names.h"

#include <iterator>

#include "compiler/codegen/op_catalogue.h"
#include "compiler/parser/standard_calls.h"
#include "compiler/scanner/scanner.h"
#include "compiler/scanner/token_table.h"
#include "compiler/tables/symbol_table.h"

namespace velmar {

namespace {

using K = StandardKind;

// Rows without a sixth value keep Op 0; only CompileValueCall rows give one.
const StandardName kStandardNames[] = {
    // name, kind, arguments from, to, compiled by, its operation
    {"PEEK", K::Function, 1, 1, CompilePeek},
    {"DPEEK", K::Function, 1, 1, CompileDpeek},
    {"POKE", K::Procedure, 2, 2, CompilePoke},
    {"DPOKE", K::Procedure, 2, 2, CompileDpoke},
    {"ADDR", K::Function, 1, 1, CompileAddr},
    {"INKEY", K::Function, 0, 0, CompileValueCall, opInkey},
    {"KEYDOWN", K::Function, 1, 1, CompileValueCall, opKeyDown},
    {"FRAMES", K::Function, 0, 0, CompileFrames},
    {"RANDOM", K::Function, 1, 1, CompileValueCall, opRandom},
    {"RANDOMIZE", K::Procedure, 0, 1, CompileRandomize},
    {"BEEP", K::Procedure, 2, 2, CompileValueCall, opBeep},
    {"PLOT", K::Procedure, 2, 2, CompileValueCall, opPlot},
    {"UNPLOT", K::Procedure, 2, 2, CompileValueCall, opUnplot},
    {"POINT", K::Function, 2, 2, CompileValueCall, opPoint},
    {"LINE", K::Procedure, 4, 4, CompileValueCall, opLine},
    {"LENGTH", K::Function, 1, 1, CompileLength},
    {"POS", K::Function, 2, 2, CompilePos},
    {"VAL", K::Function, 1, 1, CompileVal},
    {"VALOK", K::Function, 0, 0, CompileValOk},
    {"CHR", K::StringFunction, 1, 1, CompileChr},
    {"STR", K::StringFunction, 1, 1, CompileStr},
    {"COPY", K::StringFunction, 3, 3, CompileCopy},
};

}  // namespace

StandardNameRows StandardNames() { return {std::begin(kStandardNames), std::end(kStandardNames)}; }

const StandardName* FindStandardName(std::string_view name, StandardKind kind) {
    // Linear scan over every row, matching kind as well as text, so one text could serve two
    // kinds.
    for (const StandardName& row : kStandardNames)
        if (row.Kind == kind && name == row.Name) return &row;
    return nullptr;
}

bool StartsStandardCall(CompilerState& state, StandardKind kind) {
    return state.Token == tkIdent && FindStandardName(state.TokenText, kind) &&
           SymbolIndex(state, "_" + state.TokenText) < 0;
}

bool CompileStandardCall(CompilerState& state, StandardKind kind) {
    if (!StartsStandardCall(state, kind)) return false;
    const StandardName* row = FindStandardName(state.TokenText, kind);
    // Nested calls such as PEEK(PEEK(1)) overwrite StandardCall, so the outer record is kept here
    // and restored once the inner call's code is written.
    const StandardCallSite outer = state.StandardCall;
    state.StandardCall = {row, state.ErrorLine, state.ErrorColumn};
    NextToken(state);
    row->Compile(state, *row);
    state.StandardCall = outer;
    return true;
}

}  // namespace velmar
