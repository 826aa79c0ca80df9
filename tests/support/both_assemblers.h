// The assembler text the compiler writes is meant for sjasmplus; the tests assemble it with
// pasmo and, whenever a build of sjasmplus lies beside the project, with sjasmplus too.
#pragma once

#include <filesystem>
#include <string>

#include "tape/assembler.h"

namespace velmar_test {

// Where the tests look for sjasmplus: ../shared/tools/sjasmplus/sjasmplus from the project.
std::filesystem::path SjasmplusPath();

// One line for the run's log: which assemblers this run uses.
std::string AssemblersNote(const std::filesystem::path& sjasmplus = SjasmplusPath());

// pasmo's assembly of the file, once sjasmplus, when it is there, has given the same bytes.
// Throws tape::AssemblyError when either fails or when they differ.
tape::Assembly AssembleWithBoth(const std::filesystem::path& asmFile,
                                const std::filesystem::path& sjasmplus = SjasmplusPath());

}  // namespace velmar_test
