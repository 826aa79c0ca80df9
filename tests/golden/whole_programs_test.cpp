// Whole programs compiled with the fixture library, checked byte for byte against the
// expected output file and listing stored beside their source in cases/.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/compiled_program.h"
#include "tests/support/file_bytes.h"

namespace velmar_test {
namespace {

// Each parameter is the base name of one case. Its source and golden files share that name and
// differ only in suffix.
class WholeProgram : public testing::TestWithParam<std::string> {
protected:
    static std::string CaseFile(const std::string& suffix) {
        // Joins the directory given by VELMAR_GOLDEN_CASES, the case name and the suffix. For the
        // case smallest with .prg, the path ends in /smallest.prg.
        return std::string(VELMAR_GOLDEN_CASES) + "/" + GetParam() + suffix;
    }
};

TEST_P(WholeProgram, OutputAndListingMatchTheGoldenFiles) {
    Compilation result = CompileSource(ReadBytes(CaseFile(".prg")));
    // On failure the message shows the error line in parentheses, then the error text.
    ASSERT_TRUE(result.compiled) << "(" << result.errorLine << ") " << result.errorMessage;
    // Compared as whole byte strings, so a changed line ending or a trailing blank fails the test
    // too.
    EXPECT_EQ(result.output, ReadBytes(CaseFile(".asm.golden")));
    EXPECT_EQ(result.listing, ReadBytes(CaseFile(".lst.golden")));
}

// The case names also serve as the test names.
INSTANTIATE_TEST_SUITE_P(Cases, WholeProgram,
                         testing::Values("smallest", "for_writeln", "every_statement"),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

// After a successful compilation the listing ends with the character behind the token
// that follows the main block's END.
struct ListingCase {
    std::string name;
    std::string source;
    std::string listing;
};

// Lets googletest print just the case name when it reports a parameter.
void PrintTo(const ListingCase& c, std::ostream* out) { *out << c.name; }

class SuccessfulListing : public testing::TestWithParam<ListingCase> {};

TEST_P(SuccessfulListing, EndsOneCharacterBehindTheLastToken) {
    Compilation result = CompileSource(GetParam().source);
    ASSERT_TRUE(result.compiled) << "(" << result.errorLine << ") " << result.errorMessage;
    EXPECT_EQ(result.listing, GetParam().listing);
}

// Traced through the cases: in FullStopAndCrLf the token after END is the full stop, so the
// listing stops after the \r behind it. In OtherTokenAfterEnd that token is ;, and the listing
// ends with the X behind it. After a Ctrl-Z the listing ends at END itself.
const ListingCase kListings[] = {
    {"FullStopAndCrLf", "BEGIN END.\r\nrest", "BEGIN END.\r"},
    {"FullStopAndLf", "BEGIN END.\nrest", "BEGIN END.\n"},
    {"FullStopAtTheEnd", "BEGIN END.", "BEGIN END."},
    {"NoFullStop", "BEGIN END", "BEGIN END"},
    {"TrailingBlanks", "BEGIN END  ", "BEGIN END  "},
    {"OtherTokenAfterEnd", "BEGIN END;X := 1", "BEGIN END;X"},
    {"CtrlZAfterEnd", "BEGIN END\x1a.\r\n", "BEGIN END"},
    {"CommentsAndTabs", "(* a *) BEGIN\t{ b }\r\nEND.", "(* a *) BEGIN\t{ b }\r\nEND."},
};

INSTANTIATE_TEST_SUITE_P(Program, SuccessfulListing, testing::ValuesIn(kListings),
                         [](const testing::TestParamInfo<ListingCase>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace velmar_test
