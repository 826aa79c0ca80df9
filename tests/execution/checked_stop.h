// What every stop of a checked program must leave: the program back in BASIC with the stack
// as BASIC called it, the border red, and its own code as assembled, but for the cell that
// keeps BASIC's stack pointer, which holds the stack pointer the program was called with.
// A code byte changed means the stack ran over the code.
#pragma once

#include "tests/support/program_build.h"
#include "tools/zxrun/program_run.h"

#include <gtest/gtest.h>

#include <string>

namespace execution {

inline std::string CodeInMemory(const velmar_test::BuiltProgram& built, const zxrun::Memory& memory) {
    const auto code = memory.begin() + zxrun::kProgramStart;
    return std::string(code, code + built.codeBytes);
}

inline std::string CodeAfterStop(const velmar_test::BuiltProgram& built, uint16_t stackAtCall) {
    std::string code = built.assembly.code.substr(0, built.codeBytes);
    const size_t cell = *tape::FindSymbol(built.assembly.symbols, "program_sp") - zxrun::kProgramStart;
    code.at(cell) = static_cast<char>(stackAtCall & 0xFF);
    code.at(cell + 1) = static_cast<char>(stackAtCall >> 8);
    return code;
}

inline void ExpectReturnedFromStop(const velmar_test::BuiltProgram& built, const zxrun::RunResult& run) {
    EXPECT_TRUE(run.returned) << "back to BASIC with the stack as at the call";
    EXPECT_TRUE(run.brokenRules.empty());
    EXPECT_EQ(run.border, 2);
    EXPECT_EQ(CodeInMemory(built, run.memory), CodeAfterStop(built, run.stackAtCall))
        << "the program's code and the stack pointer it keeps";
}

// `expect` for the case under every build with --checks: plain and with -O.
template <typename Case>
void UnderEveryCheckedBuild(const Case& c, void (*expect)(const Case&, const velmar_test::BuildVariant&)) {
    for (const velmar_test::BuildVariant& variant : velmar_test::BuildVariants()) {
        if (!variant.checks) continue;
        SCOPED_TRACE(variant.name + " build");
        expect(c, variant);
    }
}

}  // namespace execution
