/*
 * Copies a case's source into a temporary current folder, compiles it there against the built
 * library with its checks flag, and assembles the compiler's output; Booted hands every run one
 * booted machine state.
 */
#include "tests/execution/case_build.h"

#include "compiler/compilation.h"
#include "tests/support/both_assemblers.h"
#include "tests/support/temp_folder.h"
#include "tools/zxrun/rom_boot.h"

namespace execution {

tape::Assembly CompileAndAssemble(const CaseBuild& build) {
    velmar_test::TempFolder folder;
    std::filesystem::copy_file(build.file, build.file.filename());
    velmar::CompileRequest request{build.file.filename().string(), LIBRARY_PATH};
    request.checks = build.checked;
    velmar::CompileResult compiled = velmar::CompileFile(request);
    return velmar_test::AssembleWithBoth(compiled.outputFileName);
}

const zxrun::MachineState& Booted() {
    // A function-local static, so the ROM boots once, on the first call, and every later call
    // returns that same state.
    static const zxrun::MachineState booted = zxrun::BootRom(zxrun::kDefaultRomPath);
    return booted;
}

}  // namespace execution
