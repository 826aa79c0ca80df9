// All state of one compilation: the current token, the symbol and type tables, the string
// literal pool, the label counter, and the files the compilation reads and writes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "compiler/reader/byte_files.h"
#include "compiler/tables/name_index.h"
#include "compiler/tables/string_const_pool.h"

namespace velmar {

enum TypeCode : int32_t {
    tWord = 0, tByte, tLong, tString, tVoid, tArrayWord, tArrayByte, tArrayString,
};

struct SymbolRec {
    std::string Name;   // at most 32 characters
    int32_t VarType = 0;
    uint8_t IsVar = 0;
    uint8_t Dims = 0;
    uint16_t Dim1 = 0;
    uint16_t Dim2 = 0;
};

struct TypeRec {
    std::string Name;
    uint16_t Size;
};

// One section of the run-time library and whether the program needs it.
struct Type_Mas_Lib {
    bool Used = false;
    std::string Name;
};
constexpr int kLibrarySectionCount = 22;
using LibrarySectionTable = std::array<Type_Mas_Lib, kLibrarySectionCount>;

struct CompilationFiles {
    ByteReader SourceFile;
    ByteWriter OutputFile;
    ByteWriter ListingFile;
    ByteReader LibraryFile;  // not open when no library could be found
    LibrarySectionTable LibrarySections;
};

constexpr size_t kMaxNameLength = 32;

// A STRING assignment's code, held back from the output until its string expression has
// ended: only then is it known whether the target is among its own operands.
struct HeldStringCode {
    std::string Pending;  // lines written since the last operand
    std::vector<std::pair<std::string, std::string>> Operands;  // each one's code, its operand
};

struct CompilerState {
    explicit CompilerState(CompilationFiles& files) : Files(files) {}

    CompilationFiles& Files;

    char Look = 0;
    int64_t LineNo = 0;     // line ends read so far: CR LF, CR and LF each count one
    int64_t TokenLine = 1;  // the line on which the current token starts
    std::string TokenText;
    uint8_t Token = 0;
    int32_t TokenValue = 0;
    bool SourceExhausted = false;  // Look holds the "." that stands for the end of the source

    std::vector<SymbolRec> Symbols;
    NameIndex LastSymbolRow;  // the row each name finds
    std::array<TypeRec, 8> Types{};
    int32_t TypeCount = 0;

    StringConstPool StringConsts;
    uint16_t LabelCount = 0;
    bool LabelCountWrapped = false;  // all 65536 label names are taken

    std::string StringTarget;
    uint8_t StringCapacity = 0;  // characters StringTarget holds at most
    std::optional<HeldStringCode> HeldCode;  // while a STRING assignment's code is held
    std::string ExitLabel;
    std::string ProgramName;
    bool Checks = false;  // --checks: indexes and the stack are checked at run time

    // True while a condition is compiled with nothing of its own on the Z80 stack: only then
    // may a relation jump to ExitLabel.
    bool RelationsAllowed = false;
    // Local labels of ">=" already written under GreaterEqualExit. Labels are never drawn
    // twice, so an exit label that has been replaced never returns and one count suffices.
    std::string GreaterEqualExit;
    int GreaterEqualLabels = 0;
    int Nesting = 0;  // depth of statements and expressions being compiled

    int32_t SymbolCount() const { return static_cast<int32_t>(Symbols.size()); }
    int32_t StringCount() const { return StringConsts.Count(); }
};

// Resets the tables and reads the first character and the first token.
void InitCompiler(CompilerState& state);

}  // namespace velmar
