// Whole programs compiled with the fixture library, checked byte for byte against the
// expected output file and listing stored beside their source in cases/.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/compiled_program.h"
#include "tests/support/file_bytes.h"

namespace velmar_test {
namespace {

class WholeProgram : public testing::TestWithParam<std::string> {
protected:
    static std::string CaseFile(const std::string& suffix) {
        return std::string(VELMAR_GOLDEN_CASES) + "/" + GetParam() + suffix;
    }
};

TEST_P(WholeProgram, OutputAndListingMatchTheGoldenFiles) {
    Compilation result = CompileSource(ReadBytes(CaseFile(".prg")));
    ASSERT_TRUE(result.compiled) << "(" << result.errorLine << ") " << result.errorMessage;
    EXPECT_EQ(result.output, ReadBytes(CaseFile(".asm.golden")));
    EXPECT_EQ(result.listing, ReadBytes(CaseFile(".lst.golden")));
}

INSTANTIATE_TEST_SUITE_P(Cases, WholeProgram,
                         testing::Values("smallest", "for_writeln", "every_statement"),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace velmar_test
