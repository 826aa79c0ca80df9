// Compiling a program under each of the builds velmarc offers, assembling it with the labels
// the harnesses need, and running it on the emulated Spectrum.
#pragma once

#include "tape/assembler.h"
#include "tools/zxrun/program_run.h"
#include "tools/zxrun/screen_text.h"

#include <string>
#include <vector>

namespace velmar_test {

struct BuildVariant {
    std::string name;
    bool optimise = false;  // velmarc -O
    bool checks = false;    // velmarc --checks
};

// Every build a program must behave the same under; the plain build comes first.
const std::vector<BuildVariant>& BuildVariants();

struct BuiltProgram {
    std::string asmText;     // the compiler's output, as it wrote it
    tape::Assembly assembly;
    uint16_t codeBytes = 0;  // from 23900 to the library: the program's own code
    uint16_t variablesStart = 0, variablesEnd = 0;
};

// Compiles the source bytes as "prog.prg" in a fresh folder with the given run-time library
// and assembles the result with pasmo, and with sjasmplus to the same bytes when it is there. Throws velmar::CompileError, tape::AssemblyError or
// std::runtime_error.
BuiltProgram BuildProgram(const std::string& source, const BuildVariant& variant,
                          const std::string& libraryPath);

// What a run leaves that every build must leave alike.
struct ProgramOutcome {
    zxrun::RunResult run;
    zxrun::ScreenCodes screen{};
    std::string variables;  // the bytes of the variable area
    tape::Symbols symbols;  // of the build that ran
};

ProgramOutcome RunBuilt(const BuiltProgram& program, const zxrun::MachineState& booted,
                        const zxrun::RunOptions& options);

// One line per difference in return, border, broken rules, screen rows and variable bytes
// (named by the variable they fall in); "" when the two agree. Time is no difference, nor is
// an address that moves with the code: a word that is the same label's address in each build
// (a VAR parameter's).
std::string OutcomeDifferences(const ProgramOutcome& expected, const ProgramOutcome& actual,
                               const tape::Symbols& symbols);

}  // namespace velmar_test
