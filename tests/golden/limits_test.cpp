// Sizes beyond the original fixed tables: many variables, literals, labels and names in one
// declaration, and deep nesting. Correctness only; speed is measured elsewhere. The errors
// one step beyond these limits are in the error table.
#include <gtest/gtest.h>

#include "tests/golden/catalogue_lines.h"
#include "tests/golden/generated_sources.h"
#include "tests/support/asm_parts.h"
#include "tests/support/compiled_program.h"

namespace velmar_test {
namespace {

// Declares V0 to V99999, one per line, and builds in step the variable area the compiler should
// emit: each WORD becomes its name with a leading underscore and a zero defw, in declaration
// order.
TEST(Limits, HundredThousandVariables) {
    const int count = 100000;
    std::string declarations, area;
    for (int i = 0; i < count; ++i) {
        declarations += "V" + std::to_string(i) + ": WORD;\r\n";
        area += "_V" + std::to_string(i) + "\tdefw\t0\r\n";
    }
    // Touches names far apart in the table: V99999 := V0 must load _V0 and store _V99999, and
    // V50000 := V1 must load _V1 and store _V50000.
    Compilation result = CompileSource(ProgramSource(declarations, "V99999 := V0; V50000 := V1"));
    // ASSERT rather than EXPECT, so a failed compilation ends the test before the section helpers
    // read the output; the streamed line and message locate the error.
    ASSERT_TRUE(result.compiled) << "(" << result.errorLine << ") " << result.errorMessage;
    EXPECT_EQ(MainBlock(result.output),
              LoadWord("_V0") + StoreWord("_V99999") + LoadWord("_V1") + StoreWord("_V50000"));
    // Compared with == inside EXPECT_TRUE, so a failure reports the expression instead of printing
    // both strings of several megabytes each.
    EXPECT_TRUE(DataAreas(result.output) ==
                "\r\r\n; Variable Area\r\n" + area + "\r\r\n; String constants\r\n");
}

TEST(Limits, ManyStringLiterals) {
    // 1999 copies of 'a' plus one 'b' make 2000 literals, which the pool numbers from _STR0, so
    // the last one must close the output as _STR1999 with a length byte of 1 and then its one
    // byte.
    Compilation result = CompileSource("BEGIN WRITE(" + Repeat("'a', ", 1999) + "'b') END.");
    ASSERT_TRUE(result.compiled) << "(" << result.errorLine << ") " << result.errorMessage;
    const std::string& output = result.output;
    const std::string last = "\r\n_STR1999\tdefb\t1\r\n\tdefb\t66\r\r\n";
    // Keeps the subtraction below from wrapping: with a shorter output, size() - last.size() would
    // be huge and substr would throw.
    ASSERT_GE(output.size(), last.size());
    EXPECT_EQ(output.substr(output.size() - last.size()), last);
}

// More literal text than the pool keeps in memory: the constants come back from its file.
TEST(Limits, LiteralsBeyondThePoolsMemory) {
    const int count = 500;  // 500 * 201 bytes
    std::string writes, constants;
    for (int i = 0; i < count; ++i) {
        // Letters cycle through A to Z, so literal 26 is 'A' again and literal 27 is 'B'.
        char letter = static_cast<char>('A' + i % 26);
        // std::to_string on a char promotes it to int, so code holds the decimal character code
        // and a comma, in the form defb lists it.
        std::string code = std::to_string(letter) + ",";
        writes += "WRITE('" + std::string(200, letter) + "');\r\n";
        // Each constant is expected as a defb of its length, 200, then its text over two defb
        // lines of 128 and 72 codes: 127 repeated codes plus the last one, then 71 plus the last
        // one.
        constants += "_STR" + std::to_string(i) + "\tdefb\t200\r\n\tdefb\t" + Repeat(code, 127) +
                     std::to_string(letter) + "\r\n\tdefb\t" + Repeat(code, 71) +
                     std::to_string(letter) + "\r\r\n";
    }
    Compilation result = CompileSource("BEGIN\r\n" + writes + "END.");
    ASSERT_TRUE(result.compiled) << "(" << result.errorLine << ") " << result.errorMessage;
    // No variables are declared, so the variable area header is followed straight by the string
    // constants header.
    EXPECT_TRUE(DataAreas(result.output) ==
                "\r\r\n; Variable Area\r\n\r\r\n; String constants\r\n" + constants);
}

TEST(Limits, SixtyFiveThousandFiveHundredThirtySixLabels) {
    // Only success is checked; LabelSource builds the program with that many labels.
    Compilation result = CompileSource(LabelSource(65536));
    EXPECT_TRUE(result.compiled) << "(" << result.errorLine << ") " << result.errorMessage;
}

TEST(Limits, DeclarationOf255Names) {
    Compilation result = CompileSource(NameListSource(255));
    EXPECT_TRUE(result.compiled) << "(" << result.errorLine << ") " << result.errorMessage;
}

// One program text per nesting form; name becomes the test's suffix and is what PrintTo shows.
struct NestingCase {
    std::string name;
    std::string statements;  // "X := 1" nested 1000 levels deep
};

// Lets gtest show a failing parameter by its name instead of dumping the struct's bytes.
void PrintTo(const NestingCase& c, std::ostream* out) { *out << c.name; }

class ThousandLevels : public testing::TestWithParam<NestingCase> {};

TEST_P(ThousandLevels, Compile) {
    // T: ARRAYBYTE[1] gives the Indices case an array whose elements serve as the index of the
    // next T[...] outward.
    Compilation result = CompileSource(ProgramSource("X: WORD; T: ARRAYBYTE[1];",
                                                     GetParam().statements));
    ASSERT_TRUE(result.compiled) << "(" << result.errorLine << ") " << result.errorMessage;
    // Looks for the store to _X anywhere in the main block, since the lines around it differ from
    // form to form.
    EXPECT_NE(MainBlock(result.output).find(StoreWord("_X")), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, ThousandLevels,
    testing::Values(
        NestingCase{"Parentheses", "X := " + Repeat("(", 1000) + "1" + Repeat(")", 1000)},
        NestingCase{"Indices", "X := " + Repeat("T[", 1000) + "1" + Repeat("]", 1000)},
        NestingCase{"Blocks", Repeat("BEGIN ", 1000) + "X := 1" + Repeat(" END", 1000)},
        NestingCase{"Ifs", Repeat("IF X THEN ", 1000) + "X := 1;"},
        NestingCase{"Whiles", Repeat("WHILE X DO ", 1000) + "X := 1"}),
    [](const testing::TestParamInfo<NestingCase>& info) { return info.param.name; });

struct DeepCase {
    std::string name;
    std::string head;
    std::string level;  // repeated a million times after the head: deeper than any stack allows
};

void PrintTo(const DeepCase& c, std::ostream* out) { *out << c.name; }

class TooDeep : public testing::TestWithParam<DeepCase> {};

TEST_P(TooDeep, EndsWithNestingTooDeep) {
    // The source is a few megabytes long; it has to end in the one error rather than a crash, with
    // the listing stopping where reading stopped.
    std::string source =
        ProgramSource("X: WORD;", GetParam().head + Repeat(GetParam().level, 1000000));
    Compilation result = CompileSource(source);
    ASSERT_FALSE(result.compiled);
    EXPECT_EQ(result.errorMessage, "Nesting too deep");
    const std::string marker = ErrorMarker(3, "Nesting too deep");  // statements start on line 3
    // Keeps read positive, so the subtraction cannot wrap.
    ASSERT_GT(result.listing.size(), marker.size());
    size_t read = result.listing.size() - marker.size();
    EXPECT_EQ(result.listing.substr(read), marker);
    // The text in front of the marker must be the source itself, byte for byte, up to the point
    // where the error was found.
    EXPECT_TRUE(result.listing.compare(0, read, source, 0, read) == 0);
}

// Blocks and Ifs have an empty head since their level text opens a statement by itself;
// Parentheses needs X := first to be inside an expression.
INSTANTIATE_TEST_SUITE_P(Limits, TooDeep,
                         testing::Values(DeepCase{"Parentheses", "X := ", "("},
                                         DeepCase{"Blocks", "", "BEGIN "},
                                         DeepCase{"Ifs", "", "IF X THEN "}),
                         [](const testing::TestParamInfo<DeepCase>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace velmar_test
