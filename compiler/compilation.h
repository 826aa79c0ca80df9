// One compilation: a .prg source file to its .asm, with the listing ("error.prg" unless told).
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
    bool sourceLabels = false;  // -g: a label before the code of each source line
    std::string outputFileName = "";  // empty for sourceFileName + ".asm"
    std::string libraryPath = "";     // the only library to use; empty to search as above
    std::string listingFileName = "error.prg";
};

struct CompileResult {
    std::string outputFileName;     // the file written
    bool libraryCopied = false;     // false when no library file could be opened
};

// Runs the whole compilation. Bare names ("error.prg", "libasm.lib") are resolved against
// the current folder.
CompileResult CompileFile(const CompileRequest& request);

// The output a request writes: its own name, else the source's name with ".asm".
std::string OutputFileName(const CompileRequest& request);

// "File compiled successfully in " + output name + " !"
std::string SuccessMessage(const std::string& outputFileName);

}  // namespace velmar
