// Building a test program as velmarc does, plain or with --checks, and the booted Spectrum
// it runs on.
#pragma once

#include "tape/assembler.h"
#include "tools/zxrun/machine.h"

#include <filesystem>

namespace execution {

struct CaseBuild {
    std::filesystem::path file;
    bool checked = false;  // --checks
};

// Compiles the program in a fresh current folder with the built library and assembles it
// (with both assemblers, when sjasmplus is there).
tape::Assembly CompileAndAssemble(const CaseBuild& build);

const zxrun::MachineState& Booted();

}  // namespace execution
