/*
 * Tests the scanner by priming the reader with ReadNextChar, then pulling tokens with NextToken
 * and reading each one's code, upper-cased text and numeric value from the compilation state.
 * Parameterised cases cover keywords, identifiers, numbers, strings, comments, operators and stray
 * bytes. Error cases check the message and the listing written up to the marker. Further tests
 * cover ExpectToken, GetName and GetNumber, line counting and the operator ranges, and TokenIndex
 * on the real token table and on small tables of its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/compilation.h"
#include "compiler/reader/source_reader.h"
#include "compiler/scanner/scanner.h"
#include "compiler/scanner/token_table.h"
#include "state_fixture.h"

namespace velmar {
namespace {

struct Token {
    int code;
    std::string text;
    int32_t value;
    // Equality and the printer below let gtest compare token lists and show them on failure.
    bool operator==(const Token& other) const {
        return code == other.code && text == other.text && value == other.value;
    }
};

std::ostream& operator<<(std::ostream& out, const Token& token) {
    return out << "{" << token.code << ", \"" << token.text << "\", " << token.value << "}";
}

// The tokens of `source` up to the first "." (code 16) that stands for the end.
std::vector<Token> Scan(const std::string& source) {
    StateFixture fixture(source);
    CompilerState& state = fixture.State();
    // The first character must be read before the first NextToken.
    ReadNextChar(state);
    std::vector<Token> tokens;
    // A "." met before the source is exhausted is an ordinary token and is kept.
    for (NextToken(state); !(state.Token == tkPeriod && state.SourceExhausted); NextToken(state))
        tokens.push_back({state.Token, state.TokenText, state.TokenValue});
    return tokens;
}

struct ScanCase {
    std::string source;
    std::vector<Token> tokens;
};

class ScannerTest : public testing::TestWithParam<ScanCase> {};

TEST_P(ScannerTest, Tokens) { EXPECT_EQ(Scan(GetParam().source), GetParam().tokens); }

// Keywords are found in any case and held upper-cased, while words that only begin like one (ENDX,
// FORM) are identifiers. Numbers keep empty text: "$" alone gives 0, and "$1G" splits into 1 and
// G. A doubled quote stands for one quote. Braces do not nest, so the first } ends the comment.
// "><" is two tokens. Bytes the scanner does not know come back as code 0, and \x1A ends the
// source.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScannerTest,
    testing::Values(
        ScanCase{"begin Begin BEGIN", {{6, "BEGIN", 0}, {6, "BEGIN", 0}, {6, "BEGIN", 0}}},
        ScanCase{"count DONE total endx Ready form",
                 {{3, "COUNT", 0}, {3, "DONE", 0}, {3, "TOTAL", 0}, {3, "ENDX", 0},
                  {3, "READY", 0}, {3, "FORM", 0}}},
        ScanCase{"WRITELN READLN", {{13, "WRITELN", 0}, {15, "READLN", 0}}},
        ScanCase{":= : = <> >< <= >=",
                 {{28, ":=", 0}, {35, ":", 0}, {29, "=", 0}, {34, "<>", 0}, {30, ">", 0},
                  {31, "<", 0}, {32, "<=", 0}, {33, ">=", 0}}},
        ScanCase{"$ff $FF $ $1G 12AB",
                 {{2, "", 255}, {2, "", 255}, {2, "", 0}, {2, "", 1}, {3, "G", 0},
                  {2, "", 12}, {3, "AB", 0}}},
        ScanCase{"65535 $FFFF 000065535 $0000ffff 0",
                 {{2, "", 65535}, {2, "", 65535}, {2, "", 65535}, {2, "", 65535}, {2, "", 0}}},
        ScanCase{"'it''s' '' '''' 'Mixed Case'",
                 {{1, "it's", 0}, {1, "", 0}, {1, "'", 0}, {1, "Mixed Case", 0}}},
        ScanCase{"{ a { b } c }", {{3, "C", 0}, {0, "}", 0}}},
        ScanCase{"(**) x (*) *) y ( *", {{3, "X", 0}, {3, "Y", 0}, {25, "", 0}, {22, "*", 0}}},
        ScanCase{"AB\xC0\xE0 # !", {{3, "AB", 0}, {0, "\xC0", 0}, {0, "\xE0", 0}, {0, "#", 0},
                                     {0, "!", 0}}},
        ScanCase{"_ _1 1A", {{3, "_", 0}, {3, "_1", 0}, {2, "", 1}, {3, "A", 0}}},
        ScanCase{"END\r\n", {{49, "END", 0}, {0, "\n", 0}}},
        ScanCase{"END", {{49, "END", 0}}},
        // ".." is one token; the "." that stands for the source's end extends nothing.
        ScanCase{"1..9 $A..X. END.", {{2, "", 1}, {60, "..", 0}, {2, "", 9}, {2, "", 10},
                                      {60, "..", 0}, {3, "X", 0}, {16, ".", 0}, {49, "END", 0}}},
        ScanCase{"and Or NOT case of downto const break continue",
                 {{51, "AND", 0}, {52, "OR", 0}, {53, "NOT", 0}, {54, "CASE", 0}, {55, "OF", 0},
                  {56, "DOWNTO", 0}, {57, "CONST", 0}, {58, "BREAK", 0},
                  {59, "CONTINUE", 0}}},
        ScanCase{"a\x1A b c", {{3, "A", 0}}},
        ScanCase{"( ) [ ] , ; + - * / % . x",
                 {{25, "", 0}, {26, ")", 0}, {18, "[", 0}, {19, "]", 0}, {17, ",", 0},
                  {27, ";", 0}, {20, "+", 0}, {21, "-", 0}, {22, "*", 0}, {23, "/", 0},
                  {24, "%", 0}, {16, ".", 0}, {3, "X", 0}}}));

struct ScanErrorCase {
    std::string source;
    std::string message;
    std::string listing;  // the listing before the marker
};

class ScannerErrorTest : public testing::TestWithParam<ScanErrorCase> {};

TEST_P(ScannerErrorTest, EndsTheCompilation) {
    StateFixture fixture(GetParam().source);
    CompilerState& state = fixture.State();
    try {
        ReadNextChar(state);
        // A hundred tokens are more than any case holds, so reaching FAIL means no error was
        // raised.
        for (int token = 0; token < 100; ++token) NextToken(state);
        FAIL() << "no error";
    } catch (const CompileError& error) {
        EXPECT_EQ(error.Message(), GetParam().message);
        // The listing holds the source up to the error, then the marker with the line number and
        // message; in the first case the CR before the line break is already listed.
        EXPECT_EQ(fixture.Listing(),
                  GetParam().listing + "      << \a(" + std::to_string(error.Line()) +
                      ") Error: " + GetParam().message + ". >>");
    }
}

// 65535 and leading zeros are accepted above; one more, in decimal or hex, is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScannerErrorTest,
    testing::Values(
        ScanErrorCase{"x 'abc\r\ny", "String exceeds line", "x 'abc\r"},
        ScanErrorCase{"x 'abc", "Unexpected end of file in string", "x 'abc"},
        ScanErrorCase{"x 'a''", "Unexpected end of file in string", "x 'a''"},
        ScanErrorCase{"x { abc", "Unexpected end of file in comment", "x { abc"},
        ScanErrorCase{"x (* abc *", "Unexpected end of file in comment", "x (* abc *"},
        ScanErrorCase{"x (*", "Unexpected end of file in comment", "x (*"},
        ScanErrorCase{"x 65536;", "Number too large", "x 65536;"},
        ScanErrorCase{"x $10000+", "Number too large", "x $10000+"},
        ScanErrorCase{"x 4294967296", "Number too large", "x 4294967296"},
        ScanErrorCase{"x $0FFFFFFFFFF", "Number too large", "x $0FFFFFFFFFF"}));

TEST(ScannerTest, ExpectTokenReportsTheRequiredText) {
    StateFixture fixture("BEGIN 5");
    CompilerState& state = fixture.State();
    ReadNextChar(state);
    NextToken(state);
    // BEGIN is accepted; the THEN check then fails with the keyword's text in the message.
    ExpectToken(state, tkBegin);
    try {
        ExpectToken(state, tkThen);
        FAIL();
    } catch (const CompileError& error) {
        EXPECT_EQ(error.Message(), "THEN Expected");
    }
}

TEST(ScannerTest, GetNameAndGetNumber) {
    StateFixture fixture("Count 42 7");
    CompilerState& state = fixture.State();
    ReadNextChar(state);
    NextToken(state);
    // GetName prefixes an underscore to the upper-cased identifier and moves on, so GetNumber then
    // reads 42; the 7 after it is no name.
    EXPECT_EQ(GetName(state), "_COUNT");
    EXPECT_EQ(GetNumber(state), 42);
    try {
        GetName(state);
        FAIL();
    } catch (const CompileError& error) {
        EXPECT_EQ(error.Message(), "Name Expected");
    }
}

TEST(ScannerTest, EachOfCrLfCrAndLfEndsOneLine) {
    StateFixture fixture("a\r\nb\nc\r\n\r\nd\n\re");
    CompilerState& state = fixture.State();
    ReadNextChar(state);
    std::vector<int64_t> lines;
    for (NextToken(state); state.Token == tkIdent; NextToken(state))
        lines.push_back(state.ErrorLine);
    // CRLF counts as one line end and a lone LF or CR as one each, so "\n\r" before e is two: a 1,
    // b 2, c 3, d 5, e 7.
    EXPECT_EQ(lines, (std::vector<int64_t>{1, 2, 3, 5, 7}));
}

TEST(ScannerTest, LineNumbersGoBeyond32Bits) {
    StateFixture fixture("\n\nx 'y");
    CompilerState& state = fixture.State();
    // Starting the count at INT32_MAX puts x two lines later at INT32_MAX + 3, which must not
    // wrap.
    state.LineNo = INT32_MAX;
    ReadNextChar(state);
    NextToken(state);
    EXPECT_EQ(state.ErrorLine, int64_t{INT32_MAX} + 3);
    try {
        NextToken(state);
        FAIL() << "no error";
    } catch (const CompileError& error) {
        EXPECT_EQ(error.Line(), 2147483650);
        EXPECT_EQ(fixture.Listing(),
                  "\n\nx 'y      << \a(2147483650) Error: Unexpected end of file in string. >>");
    }
}

TEST(ScannerTest, OperatorClassesAreRanges) {
    for (int code = 0; code < kTokenCount; ++code) {
        // These ranges match the codes the scanner gives: = 29 to <> 34 for relations, + and - for
        // adding, * / % for multiplying.
        EXPECT_EQ(IsRelOp(code), code >= 29 && code <= 34) << code;
        EXPECT_EQ(IsAddOp(code), code == 20 || code == 21) << code;
        EXPECT_EQ(IsMulOp(code), code >= 22 && code <= 24) << code;
    }
}

// Every row of the real table is found as its own code, and nothing else is.
TEST(TokenIndexTest, FindsEveryRowOfTheTable) {
    for (int code = tkProgram; code < kTokenCount; ++code)
        EXPECT_EQ(LookupToken(TokenTable[code]), code) << TokenTable[code];
    // The index matches whole rows only and is case-sensitive, so prefixes, extensions and
    // lower-case text are not found.
    for (const char* other : {"", "WRITELNX", "PROCEDUR", "RETURN", "<<", "begin"})
        EXPECT_EQ(LookupToken(other), tkNone) << other;
}

// Rows that share their length and first letter, and long rows, are all held.
TEST(TokenIndexTest, HoldsCrowdedGroupsAndLongRows) {
    std::vector<std::string_view> rows = {"", "RETURN", "REPEAT", "READLN", "RECORD",
                                          "IMPLEMENTATION", "R"};
    // REPEAT, READLN, RECORD and RETURN share length and first letter, and IMPLEMENTATION is long;
    // each must still come back as its own row.
    TokenIndex index(rows, 1);
    for (size_t code = 1; code < rows.size(); ++code) EXPECT_EQ(index.Find(rows[code]), code);
    EXPECT_EQ(index.Find("RESULT"), tkNone);
    EXPECT_EQ(index.Find("IMPLEMENTATIONS"), tkNone);
}

TEST(TokenIndexTest, RefusesATableItCannotHold) {
    std::vector<std::string> names;
    for (int code = 0; code < 257; ++code) names.push_back("K" + std::to_string(code));
    std::vector<std::string_view> tooMany(names.begin(), names.end());
    const std::vector<std::vector<std::string_view>> refused = {
        {"", "IF", "THEN", "IF"},  // a row twice: the second could never be found
        {"", "IF", "", "THEN"},    // an empty row is no text to find
        tooMany,                   // more rows than a code can number
    };
    // Each table is refused at construction with std::invalid_argument.
    for (const auto& rows : refused) EXPECT_THROW(TokenIndex(rows, 1), std::invalid_argument);
}

}  // namespace
}  // namespace velmar
