// Assembling a program with Debian's pasmo (or with sjasmplus, the assembler the output is
// written for), in a private temporary folder.
#pragma once

#include "tape/symbols.h"

#include <filesystem>
#include <stdexcept>
#include <string>

namespace tape {

struct Assembly {
    std::string code;  // the bytes from the program's org on
    Symbols symbols;
};

// The assembler's own report, or why it could not run.
class AssemblyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// pasmo knows no dup/edup: the repeat blocks become rept/endm, every other byte stays.
std::string RewriteRepeatBlocks(const std::string& source);

// Assembles a rewritten copy of the file with pasmo; the file itself is never changed.
// Throws AssemblyError with the assembler's report, or when it wrote no code.
Assembly Assemble(const std::filesystem::path& asmFile);

// Assembles the file as it is with the sjasmplus at the given path.
Assembly AssembleWithSjasmplus(const std::filesystem::path& asmFile,
                               const std::filesystem::path& sjasmplus);

}  // namespace tape
