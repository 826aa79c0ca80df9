// Bytes a text editor would not write: NUL, Ctrl+Z, the upper half of the code page and a
// byte order mark. Each ends in success or in one error, with the listing as far as read.
#include <gtest/gtest.h>

#include "tests/support/compiled_program.h"

namespace velmar_test {
namespace {

struct OddBytesCase {
    std::string name;
    std::string source;
    std::string message;  // empty: compiles
    std::string read;     // the listing, without the error marker
};

void PrintTo(const OddBytesCase& c, std::ostream* out) { *out << c.name; }

class OddBytes : public testing::TestWithParam<OddBytesCase> {};

TEST_P(OddBytes, EndInOneOutcome) {
    const OddBytesCase& c = GetParam();
    Compilation result = CompileSource(c.source);
    EXPECT_EQ(result.compiled ? "" : result.errorMessage, c.message);
    EXPECT_EQ(result.listing, c.read + (c.message.empty() ? "" : ErrorMarker(1, c.message)));
}

const std::string kNul(1, '\0');

const OddBytesCase kOddBytes[] = {
    {"NulStartsNoToken", "BEGIN" + kNul + "END.", "Name Expected", "BEGIN" + kNul + "E"},
    {"NulAfterTheProgram", "BEGIN END." + kNul, "", "BEGIN END." + kNul},
    {"OnlyNul", kNul, "BEGIN Expected", kNul},
    {"CtrlZEndsTheSource", "BEGIN END.\x1a" + kNul + "rest", "", "BEGIN END."},
    {"OnlyCtrlZ", "\x1a", "BEGIN Expected", ""},
    {"CtrlZInsideTheProgram", "BEGIN\x1a END.", "Name Expected", "BEGIN"},
    {"HighBytesInALiteral", "BEGIN WRITE('\xc0\xff\x80') END.", "", "BEGIN WRITE('\xc0\xff\x80') END."},
    {"HighBytesAsAName", "VAR \xc0\xff: WORD; BEGIN END.", "BEGIN Expected", "VAR \xc0\xff"},
    {"HighByteInAName", "BEGIN X\xff := 1 END.", "identifier Expected", "BEGIN X\xff "},
    {"LoneByteOrderMark", "\xef\xbb\xbf", "BEGIN Expected", "\xef\xbb"},
    {"ByteOrderMarkBeforeTheProgram", "\xef\xbb\xbf" "BEGIN END.", "BEGIN Expected", "\xef\xbb"},
    {"EmptySource", "", "BEGIN Expected", ""},
};

INSTANTIATE_TEST_SUITE_P(Golden, OddBytes, testing::ValuesIn(kOddBytes),
                         [](const testing::TestParamInfo<OddBytesCase>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace velmar_test
