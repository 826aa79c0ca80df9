// The whole program: header, VAR and CONST sections and procedures, the main block, and then the
// tail of the output file (library, variables, string constants).
#include <algorithm>
#include <vector>

#include "compiler/codegen/data_area.h"
#include "compiler/codegen/emitter.h"
#include "compiler/codegen/library_linker.h"
#include "compiler/parser/parser.h"
#include "compiler/reader/error_report.h"
#include "compiler/scanner/scanner.h"
#include "compiler/scanner/token_table.h"
#include "compiler/tables/symbol_table.h"

namespace velmar {

namespace {

constexpr size_t kMaxDeclarationNames = 255;
const char kMainBlock[] = "Main";  // the main block's symbol

// The bound is read before ExpectToken checks that it is a number.
uint16_t ReadBound(CompilerState& state) {
    uint16_t value = static_cast<uint16_t>(state.TokenValue);
    ExpectToken(state, tkNumber);
    return value;
}

}  // namespace

DeclaredBounds ReadBounds(CompilerState& state, int32_t type) {
    DeclaredBounds bounds;
    if (type != tString && type != tArrayWord && type != tArrayByte && type != tArrayString)
        return bounds;
    ExpectToken(state, tkLBracket);
    bounds.Dims = type == tArrayString ? 2 : 1;
    bounds.Dim1 = ReadBound(state);
    bounds.Dim2 = 1;
    if (type == tArrayString) {
        ExpectToken(state, tkComma);
        // An element is a length byte and N characters: 65536 bytes do not fit in a word.
        if (state.Token == tkNumber && state.TokenValue == 0xFFFF)
            AbortCompile(state, "Number too large");
        bounds.Dim2 = static_cast<uint16_t>(ReadBound(state) + 1);
    } else if (type != tString && state.Token != tkRBracket) {
        ExpectToken(state, tkComma);
        bounds.Dims = 2;
        bounds.Dim2 = ReadBound(state);
    }
    ExpectToken(state, tkRBracket);
    return bounds;
}

namespace {

// STR and digits only: the assembler name would be the label of a string constant.
bool IsStringConstantLabel(const std::string& name) {
    return name.size() > 4 && name.compare(0, 4, "_STR") == 0 &&
           name.find_first_not_of("0123456789", 4) == std::string::npos;
}

// A procedure's or the main block's statements and return; a checked build keeps the stack
// room they need.
void CompileBody(CompilerState& state, const std::string& block, uint8_t returnOp) {
    state.Expressions = {};
    CompileBlock(state);
    EmitOp(state, returnOp);
    KeepStackRoom(state, block);
}

// Inside a routine a name is new when no parameter or local of it has it, nor the routine.
bool NameTaken(CompilerState& state, const std::string& name) {
    if (state.CurrentRoutine < 0) return SymbolIndex(state, name) >= 0;
    return state.LocalNames.count(name) > 0 || state.Routines[state.CurrentRoutine].Name == name;
}

void AddDeclarationName(CompilerState& state, std::vector<std::string>& names, std::string name) {
    if (names.size() == kMaxDeclarationNames) AbortCompile(state, "Too many names in declaration");
    names.push_back(std::move(name));
}

}  // namespace

std::string GetNewName(CompilerState& state, const std::vector<std::string>& listed) {
    if (!state.ConstantWord.empty()) AbortCompile(state, "Duplicate identifier");
    std::string name = GetName(state);
    if (IsStringConstantLabel(name)) AbortCompile(state, "Reserved identifier");
    bool repeated = std::any_of(listed.begin(), listed.end(), [&](const std::string& earlier) {
        return earlier.compare(0, kMaxNameLength, name) == 0;  // as the table would store it
    });
    if (repeated || NameTaken(state, name)) AbortCompile(state, "Duplicate identifier");
    return name;
}

void DeclareVariable(CompilerState& state, const std::string& name, int32_t type,
                     const DeclaredBounds& bounds, bool byRef) {
    if (state.CurrentRoutine < 0) {
        AddSymbol(state, name, type, 1, bounds.Dims, bounds.Dim1, bounds.Dim2);
        return;
    }
    RoutineRec& routine = state.Routines[state.CurrentRoutine];
    AddLocalSymbol(state, name, routine.Name + "." + name.substr(1), type, bounds.Dims,
                   bounds.Dim1, bounds.Dim2, byRef);
    routine.Frame.push_back(state.SymbolCount() - 1);
}

void CompileProgram(CompilerState& state) {
    if (state.Token == tkProgram) {
        ExpectToken(state, tkProgram);
        state.ProgramName = GetName(state);
        ExpectToken(state, tkSemicolon);
    }
    EmitOp(state, opProgramName, 0, state.ProgramName);
    if (state.Checks) WriteProgramStackCell(state);
    for (bool declarations = true; declarations;) {
        switch (state.Token) {
            case tkVar: CompileVarSection(state); break;
            case tkConst: CompileConstSection(state); break;
            case tkSemicolon: ExpectToken(state, tkSemicolon); break;
            case tkProcedure:
            case tkFunction: CompileProcedure(state); break;
            default: declarations = false; break;
        }
    }
    EmitOp(state, opLabel, 0, "MAIN");
    AddSymbol(state, kMainBlock, tVoid, 0, 0, 0, 0);
    StartMainBlock(state, kMainBlock, state.ErrorLine);
    CompileBody(state, kMainBlock, opReturnMain);
    RefuseMissingBodies(state);
    CopyLibrary(state);
    WriteVariableArea(state);
    WriteStringConstants(state);
    if (state.Checks) WriteChecksData(state);
}

void CompileVarSection(CompilerState& state) {
    ExpectToken(state, tkVar);
    while (state.Token == tkIdent || !state.ConstantWord.empty()) {  // a constant's name is refused
        CompileDeclaration(state);
        ExpectToken(state, tkSemicolon);
    }
}

void CompileDeclaration(CompilerState& state) {
    std::vector<std::string> names;
    AddDeclarationName(state, names, GetNewName(state, names));
    while (state.Token == tkComma) {
        ExpectToken(state, tkComma);
        AddDeclarationName(state, names, GetNewName(state, names));
    }
    ExpectToken(state, tkColon);
    int32_t type = TypeIndex(state, GetName(state));
    if (type < 0) ReportExpected(state, "TYPE");
    DeclaredBounds bounds = ReadBounds(state, type);
    for (const std::string& declared : names) DeclareVariable(state, declared, type, bounds, false);
}

}  // namespace velmar
