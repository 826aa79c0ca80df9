// Assembling a program with Debian's pasmo, in a private temporary folder.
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

// Assembles a rewritten copy of the file; the file itself is never changed.
Assembly Assemble(const std::filesystem::path& asmFile);

}  // namespace tape
