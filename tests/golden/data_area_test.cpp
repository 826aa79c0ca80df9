// The string constant table: lengths, font codes (Latin, signs, Cyrillic, unknown
// characters), empty literals and the numbering of the _STR labels.
#include <gtest/gtest.h>

#include "tests/support/asm_parts.h"
#include "tests/support/compiled_program.h"

namespace velmar_test {
namespace {

// Holds a test name, the literals as WRITE takes them, and the table lines the compiler must write
// for them.
struct ConstantCase {
    std::string name;
    std::string literals;   // the statement's literals, each in quotes, comma-separated
    std::string constants;  // the table's lines after its title line
};

// Lets gtest show the literals of a failing case in place of the struct's bytes.
void PrintTo(const ConstantCase& c, std::ostream* out) { *out << c.literals; }

// "65,65,...": the font codes of `count` letters A.
std::string CodesOfA(int count) {
    std::string codes;
    // Only the first code goes without a comma: 3 gives "65,65,65", and 0 gives an empty string.
    for (int i = 0; i < count; ++i) codes += i ? ",65" : "65";
    return codes;
}

class StringConstants : public testing::TestWithParam<ConstantCase> {};

// Every literal goes into one WRITE in a program with no VAR, so the variable area is only its
// title. The string table is all that differs from one case to the next.
TEST_P(StringConstants, AreWrittenAsFontCodes) {
    Compilation result = CompileSource("BEGIN WRITE(" + GetParam().literals + ") END.");
    ASSERT_TRUE(result.compiled) << "(" << result.errorLine << ") " << result.errorMessage;
    EXPECT_EQ(DataAreas(result.output), "\r\r\n; Variable Area\r\n\r\r\n; String constants\r\n" +
                                            GetParam().constants);
}

// Each literal gets a length line and then its codes, at most 128 codes to a line: 129 splits as
// 128 + 1 and 255 as 128 + 127. Each literal gets its own label even when its text repeats, and
// lower case takes the capital's codes, so 'ab' and 'AB' give two equal entries. An empty literal
// has only its length line, with no blank line after it. A character the font lacks is written as
// 63, in any position.
const ConstantCase kConstants[] = {
    {"OneCharacterHasNoComma", "'A'", "_STR0\tdefb\t1\r\n\tdefb\t65\r\r\n"},
    {"LowerCaseIsUpperCase", "'ab', 'AB'",
     "_STR0\tdefb\t2\r\n\tdefb\t65,66\r\r\n_STR1\tdefb\t2\r\n\tdefb\t65,66\r\r\n"},
    {"SignsKeepTheirCodes", "' !09@Z[\\]^_'",
     "_STR0\tdefb\t11\r\n\tdefb\t32,33,48,57,64,90,91,92,93,94,95\r\r\n"},
    {"BracesBarAndTilde", "'{|}~'", "_STR0\tdefb\t4\r\n\tdefb\t113,104,114,96\r\r\n"},
    {"DoubledQuote", "'it''s'", "_STR0\tdefb\t4\r\n\tdefb\t73,84,39,83\r\r\n"},
    {"CyrillicCapitalsAndSmallsShareCodes", "'\xC0\xE0\xDF\xFF\xA8\xB8\xC1\xFE'",
     "_STR0\tdefb\t8\r\n\tdefb\t115,115,146,146,120,120,116,145\r\r\n"},
    {"CharactersWithoutFontCodeGive63", "'A\t`\x7F\xA9\x01Z'",
     "_STR0\tdefb\t7\r\n\tdefb\t65,63,63,63,63,63,90\r\r\n"},
    {"UnknownCharacterFirstGives63", "'\xB9'", "_STR0\tdefb\t1\r\n\tdefb\t63\r\r\n"},
    {"EmptyLiteralIsDefined", "'A', '', 'B'",
     "_STR0\tdefb\t1\r\n\tdefb\t65\r\r\n_STR1\tdefb\t0\r\n_STR2\tdefb\t1\r\n\tdefb\t66\r\r\n"},
    {"AtMost128CodesOnOneLine", "'" + std::string(128, 'a') + "'",
     "_STR0\tdefb\t128\r\n\tdefb\t" + CodesOfA(128) + "\r\r\n"},
    {"The129thCodeOnASecondLine", "'" + std::string(128, 'a') + "b', 'c'",
     "_STR0\tdefb\t129\r\n\tdefb\t" + CodesOfA(128) + "\r\n\tdefb\t66\r\r\n"
     "_STR1\tdefb\t1\r\n\tdefb\t67\r\r\n"},
    {"LongestLiteralOnTwoLines", "'" + std::string(255, 'a') + "'",
     "_STR0\tdefb\t255\r\n\tdefb\t" + CodesOfA(128) + "\r\n\tdefb\t" + CodesOfA(127) +
         "\r\r\n"},
};

// The name field becomes the test name, so failures are reported by case rather than by index.
INSTANTIATE_TEST_SUITE_P(DataArea, StringConstants, testing::ValuesIn(kConstants),
                         [](const testing::TestParamInfo<ConstantCase>& info) {
                             return info.param.name;
                         });

// Labels are numbered in the order the literals appear, across statements: 'x' is _STR0, the empty
// '' is _STR1, 'Yz' is _STR2 and 'y' is _STR3. S: STRING[9] reserves a 0 byte followed by 9 bytes
// of 32.
TEST(StringConstantTable, FollowsPoolRowsOfAssignmentsAndWrites) {
    Compilation result = CompileSource(
        "VAR S: STRING[9];\r\nBEGIN S := 'x' + ''; WRITE('Yz'); S := 'y' END.\r\n");
    ASSERT_TRUE(result.compiled) << result.errorMessage;
    EXPECT_EQ(DataAreas(result.output),
              "\r\r\n; Variable Area\r\n_S\tdefb\t0\r\n\tdup\t9\r\n\tdefb\t32\r\n\tedup\r\n"
              "\r\r\n; String constants\r\n"
              "_STR0\tdefb\t1\r\n\tdefb\t88\r\r\n_STR1\tdefb\t0\r\n"
              "_STR2\tdefb\t2\r\n\tdefb\t89,90\r\r\n_STR3\tdefb\t1\r\n\tdefb\t89\r\r\n");
}

}  // namespace
}  // namespace velmar_test
