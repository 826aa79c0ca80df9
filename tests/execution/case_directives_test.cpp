// Reading a case's expectations from its comments.
#include "tests/execution/case_directives.h"

#include <gtest/gtest.h>

namespace execution {
namespace {

// One source holds every directive kind, some packed with no blank between and lines ending in CR
// LF; the code after the comments must not disturb the reading.
TEST(CaseDirectives, ReadsEveryKind) {
    CaseExpectations expect = ParseCaseDirectives(
        "{ screen 0: Hello,  World  }{screen 23:}\r\n"
        "{ word _I: 65535 } { byte Lim_B: 7 } { border: 3 } { attr 31 23: 71 }\r\n"
        "{ keys: 12<DELETE>3 }{ keys: <ENTER>}{ frames: 49 51 }{ runs }{timeout}{ checked }\r\n"
        "BEGIN WRITE('Hi') END.");
    ASSERT_EQ(expect.screenRows.size(), 2u);
    EXPECT_EQ(expect.screenRows[0].row, 0);
    // Blanks at the end of screen text are dropped, but the double blank inside it stays.
    EXPECT_EQ(expect.screenRows[0].text, "Hello,  World");
    EXPECT_EQ(expect.screenRows[1].row, 23);
    EXPECT_EQ(expect.screenRows[1].text, "");
    ASSERT_EQ(expect.variables.size(), 2u);
    EXPECT_EQ(expect.variables[0].name, "_I");
    EXPECT_TRUE(expect.variables[0].isWord);
    EXPECT_EQ(expect.variables[0].value, 65535);
    EXPECT_EQ(expect.variables[1].name, "Lim_B");
    EXPECT_FALSE(expect.variables[1].isWord);
    EXPECT_EQ(expect.border, 3);
    ASSERT_EQ(expect.attributes.size(), 1u);
    EXPECT_EQ(expect.attributes[0].column, 31);
    EXPECT_EQ(expect.attributes[0].row, 23);
    EXPECT_EQ(expect.attributes[0].value, 71);
    // Two keys directives do not replace each other: their texts join in source order.
    EXPECT_EQ(expect.keys, "12<DELETE>3<ENTER>");
    EXPECT_EQ(expect.frames, (std::pair<uint64_t, uint64_t>{49, 51}));
    // A timeout directive is what sets neverReturns.
    EXPECT_TRUE(expect.neverReturns);
    EXPECT_TRUE(expect.checkedOnly);
}

TEST(CaseDirectives, LeadingBlanksOfScreenTextCount) {
    // Four blanks follow the colon, and only one is taken as the separator, so "   X" keeps three.
    CaseExpectations expect = ParseCaseDirectives("{ screen 5:    X }");
    EXPECT_EQ(expect.screenRows.at(0).text, "   X");
}

// Only brace comments outside string literals count: the (* *) comment, the braces inside both
// literals and the one after the doubled quote are skipped, while the directive after END. is
// still read.
TEST(CaseDirectives, BracesInLiteralsAndOtherCommentsAreNoDirectives) {
    CaseExpectations expect = ParseCaseDirectives(
        "{ Prints a brace. } (* { border: 1 } *)\r\n"
        "BEGIN WRITE('{ border: 2 }', 'it''s {') END. { border: 4 }");
    EXPECT_EQ(expect.border, 4);
    EXPECT_TRUE(expect.screenRows.empty());
}

TEST(CaseDirectives, RejectsMalformedDirectives) {
    // Each source breaks one rule: a row past 23, a missing row or colon, a word past 65535 or
    // negative, a byte past 255, a border past 7, an attr column past 31 or with one coordinate,
    // frames with one number or not numbers, an argument to runs, timeout or checked, or a second
    // value.
    for (const char* source :
         {"{ screen 24: X }", "{ screen: X }", "{ screen 1 X }", "{ word _I: 65536 }", "{ byte _B: 256 }",
          "{ word: 1 }", "{ border: 8 }", "{ border: }", "{ attr 1: 2 }", "{ attr 32 0: 1 }",
          "{ frames: 5 }", "{ frames: a b }", "{ runs: 1 }", "{ timeout 5 }", "{ checked: 1 }", "{ word _I: -1 }",
          "{ byte _B: 1 2 }"})
        EXPECT_THROW(ParseCaseDirectives(source), DirectiveError) << source;
}

}  // namespace
}  // namespace execution
