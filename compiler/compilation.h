// One compilation: a .prg source file to its .asm, with the listing "error.prg".
// The core never ends the process; every way a compilation can fail is an exception.
#pragma once

#include <string>

#include "compiler/errors.h"

namespace velmar {

struct CompileRequest {
    std::string sourceFileName;
    // Used when "libasm.lib" is not in the current folder; empty for none.
    std::string fallbackLibraryPath;
    bool optimise = false;  // -O: rewrite the generated code for speed
    bool checks = false;    // --checks: check indexes and the stack at run time
};

struct CompileResult {
    std::string outputFileName;     // sourceFileName + ".asm"
    bool libraryCopied = false;     // false when no library file could be opened
};

// Runs the whole compilation in the current folder's context ("error.prg", "libasm.lib").
CompileResult CompileFile(const CompileRequest& request);

// "File compiled successfully in " + source name + ".asm !"
std::string SuccessMessage(const std::string& sourceFileName);

}  // namespace velmar
