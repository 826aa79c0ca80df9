// The one check that every Fragment table runs.
#include "tests/golden/fragment_case.h"
#include "tests/support/asm_parts.h"
#include "tests/support/compiled_program.h"

namespace velmar_test {
namespace {

TEST_P(Fragment, CompilesToTheseLines) {
    const MainBlockCase& c = GetParam();
    Compilation result = CompileSource(ProgramSource(c.declarations, c.statements));
    ASSERT_TRUE(result.compiled) << "(" << result.errorLine << ") " << result.errorMessage;
    EXPECT_EQ(MainBlock(result.output), c.expected);
}

}  // namespace
}  // namespace velmar_test
