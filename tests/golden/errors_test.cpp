// Compile errors: the message, the line on which the token of the error starts, and the
// listing at the moment of the error (the source read so far, then the marker, no line end).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "tests/golden/generated_sources.h"
#include "tests/support/compiled_program.h"
#include "tests/support/file_bytes.h"

namespace velmar_test {
namespace {

// One table row: the source to compile and what its failed compilation must report. The name also
// becomes the test name through the lambda at 209, so it must be unique and hold only letters,
// digits and underscores.
struct ErrorCase {
    std::string name;
    std::string source;
    std::string read;  // the listing in front of the marker
    int line;
    // Compared verbatim, spelling included, as in "Uncompatible type".
    std::string message;
};

// gtest prints a failing parameter through this overload, so a case is shown by its name and not
// by a source that can run to 300 characters.
void PrintTo(const ErrorCase& c, std::ostream* out) { *out << c.name; }

class CompileErrors : public testing::TestWithParam<ErrorCase> {};

// ASSERT_FALSE ends the test at once if the source compiled, so the error fields of a successful
// compilation are never compared.
TEST_P(CompileErrors, ReportMessageLineAndListing) {
    const ErrorCase& c = GetParam();
    Compilation result = CompileSource(c.source);
    ASSERT_FALSE(result.compiled);
    EXPECT_EQ(result.errorMessage, c.message);
    EXPECT_EQ(result.errorLine, c.line);
    EXPECT_EQ(result.listing, c.read + ErrorMarker(c.line, c.message));
}

// Declarations and the opening BEGIN shared by the string and relation cases: A is a WORD, S and R
// are STRING[8], Z is an ARRAYSTRING[2, 3]. Each case appends its statement and the closing END.
const std::string kStrings = "VAR A: WORD; S, R: STRING[8]; Z: ARRAYSTRING[2, 3]; BEGIN ";

// The read column shows where the compiler stood when it reported. This is often one token past
// the faulty one, as with "THEN " in NumberComparedWithAString, and sometimes the whole source, as
// in TooFewArguments and ForwardWithoutBody. LabelSource(65537) asks for two labels for REPEAT and
// one for each of 65535 "<=1" copies. In TooManyNamesInDeclaration, find locates the ':' of ":
// WORD", and adding 2 keeps ": " in the read text.
const ErrorCase kErrors[] = {
    // Line ends of every kind, and bytes a case file would not show plainly.
    {"LineFeedsAloneAreCounted", "VAR X: WORD;\nBEGIN\nX := ;\nEND.\n",
     "VAR X: WORD;\nBEGIN\nX := ;\n", 3, "Error in expression"},
    {"CarriageReturnsAloneAreCounted", "VAR X: WORD;\rBEGIN\rX := ;\rEND.",
     "VAR X: WORD;\rBEGIN\rX := ;\r", 3, "Error in expression"},
    {"MixedLineEnds", "VAR X: WORD;\r\n\n\rBEGIN\nX := ;\r\nEND.",
     "VAR X: WORD;\r\n\n\rBEGIN\nX := ;\r", 5, "Error in expression"},
    {"IdentifierEndsBeforeAnUpperHalfLetter", "VAR X\xC0: WORD; BEGIN END.", "VAR X\xC0:", 1,
     ": Expected"},
    {"EmptySource", "", "", 1, "BEGIN Expected"},
    {"OnlyALineEnd", "\r\n", "\r\n", 2, "BEGIN Expected"},
    {"LineFeedEndsAStringLiteral", "BEGIN\nWRITE('abc\nd');\nEND.", "BEGIN\nWRITE('abc\n", 2,
     "String exceeds line"},
    {"EndOfFileInString", "BEGIN\nWRITE('abc", "BEGIN\nWRITE('abc", 2,
     "Unexpected end of file in string"},
    {"CtrlZEndsTheSource", "VAR X: WORD;\r\nBEGIN X := 1\x1a; END.\r\n",
     "VAR X: WORD;\r\nBEGIN X := 1", 2, "Name Expected"},
    {"SourceEndsInRepeatAfterLineFeed", "BEGIN REPEAT CLRSCR;\n", "BEGIN REPEAT CLRSCR;\n", 2,
     "Name Expected"},
    // Strings too long for a case file to show.
    {"StringConstantTooLong", "BEGIN WRITE('" + std::string(256, 'a') + "') END.",
     "BEGIN WRITE('" + std::string(256, 'a') + "')", 1, "String constant too long"},
    {"StringConstantTooLongInAssignment",
     "VAR S: STRING[5]; BEGIN S := '" + std::string(300, 'b') + "' END.",
     "VAR S: STRING[5]; BEGIN S := '" + std::string(300, 'b') + "' ", 1,
     "String constant too long"},
    // Relations stand only in conditions, where their jump leaves the stack balanced.
    {"RelationBesideARelationInParentheses",
     kStrings + "IF A = (A + (A = 1)) THEN CLRSCR; END.",
     kStrings + "IF A = (A + (A = ", 1, "Relation not allowed here"},
    // String relations compare two strings; a string is no number's operand.
    {"StringRelationOutsideACondition",
     kStrings + "A := S = R END.",
     kStrings + "A := S = ", 1, "Relation not allowed here"},
    {"StringComparedWithANumber",
     kStrings + "IF S = 5 THEN CLRSCR; END.",
     kStrings + "IF S = 5 ", 1, "Uncompatible type"},
    {"NumberComparedWithAString",
     kStrings + "IF A < S THEN CLRSCR; END.",
     kStrings + "IF A < S THEN ", 1, "Uncompatible type"},
    {"NumberComparedWithALiteral",
     kStrings + "IF A = 'x' THEN CLRSCR; END.",
     kStrings + "IF A = 'x' ", 1, "Uncompatible type"},
    {"NumberComparedWithAnElement",
     kStrings + "IF A = Z[1] THEN CLRSCR; END.",
     kStrings + "IF A = Z[1] THEN ", 1, "Uncompatible type"},
    {"StringComparedWithAStringArray",
     kStrings + "IF S = Z THEN CLRSCR; END.",
     kStrings + "IF S = Z THEN ", 1, "Uncompatible type"},
    {"StringArrayComparedWithAString",
     kStrings + "IF Z = S THEN CLRSCR; END.",
     kStrings + "IF Z = S THEN ", 1, "Uncompatible type"},
    {"StringInParenthesesComparedWithAString",
     kStrings + "IF (S) = R THEN CLRSCR; END.",
     kStrings + "IF (S) = R THEN ", 1, "Uncompatible type"},
    {"StringComparedWithParentheses",
     kStrings + "IF S = (R) THEN CLRSCR; END.",
     kStrings + "IF S = (R", 1, "Uncompatible type"},
    {"ChainOfThreeStrings",
     kStrings + "IF S = R = S THEN CLRSCR; END.",
     kStrings + "IF S = R = S THEN ", 1, "Uncompatible type"},
    {"ArithmeticAfterAStringRelation",
     kStrings + "IF S = R + 'x' THEN CLRSCR; END.",
     kStrings + "IF S = R + ", 1, "Uncompatible type"},
    {"ProductAfterAStringRelation",
     kStrings + "IF S < R * 2 THEN CLRSCR; END.",
     kStrings + "IF S < R * ", 1, "Uncompatible type"},
    {"LiteralWithoutRelation",
     kStrings + "IF 'x' THEN CLRSCR; END.",
     kStrings + "IF 'x' THEN ", 1, "Uncompatible type"},
    {"ElementWithoutRelation",
     kStrings + "WHILE Z[1] + 1 = 2 DO CLRSCR END.",
     kStrings + "WHILE Z[1] + ", 1, "Uncompatible type"},
    {"LiteralBelowTheTop",
     kStrings + "IF A + 'x' = 1 THEN CLRSCR; END.",
     kStrings + "IF A + 'x' ", 1, "Error in expression"},
    // A loop counts in a WORD or a BYTE; the name of any other storage is refused at once.
    {"ForOverAString", kStrings + "FOR S := 1 TO 2 DO CLRSCR END.", kStrings + "FOR S := ", 1,
     "Uncompatible type"},
    {"ForOverAStringArray", kStrings + "FOR Z := 1 TO 2 DO CLRSCR END.", kStrings + "FOR Z := ", 1,
     "Uncompatible type"},
    {"ForOverAnEmptyWordArray", "VAR A: ARRAYWORD[0]; W: WORD; BEGIN FOR A\r\n:= 1 TO 3 DO W := 1 END.",
     "VAR A: ARRAYWORD[0]; W: WORD; BEGIN FOR A\r\n:= ", 2, "Uncompatible type"},
    {"ForOverAByteArray", "VAR A: ARRAYBYTE[3]; BEGIN FOR A := 1 TO 3 DO CLRSCR END.",
     "VAR A: ARRAYBYTE[3]; BEGIN FOR A := ", 1, "Uncompatible type"},
    {"ForOverAVoid", "VAR V: VOID; BEGIN FOR V := 1 TO 3 DO CLRSCR END.",
     "VAR V: VOID; BEGIN FOR V := ", 1, "Uncompatible type"},
    {"ForOverAProcedure", "PROCEDURE P; BEGIN END; BEGIN FOR P := 1 TO 3 DO CLRSCR END.",
     "PROCEDURE P; BEGIN END; BEGIN FOR P := ", 1, "Uncompatible type"},
    // Procedures and functions: parameters, arguments, FORWARD and scopes.
    {"LongParameter",
     "PROCEDURE P(A: LONG); BEGIN END; BEGIN END.",
     "PROCEDURE P(A: LONG)", 1, "Uncompatible type"},
    {"VoidVarParameter",
     "PROCEDURE P(VAR A: VOID); BEGIN END; BEGIN END.",
     "PROCEDURE P(VAR A: VOID)", 1, "Uncompatible type"},
    {"ArrayValueParameter",
     "PROCEDURE P(A: ARRAYWORD[3]); BEGIN END; BEGIN END.",
     "PROCEDURE P(A: ARRAYWORD[", 1, "Uncompatible type"},
    {"StringResult",
     "FUNCTION F(A: WORD): STRING; BEGIN END; BEGIN END.",
     "FUNCTION F(A: WORD): STRING;", 1, "Uncompatible type"},
    {"TooFewArguments",
     "PROCEDURE P(A, B: WORD); BEGIN END; BEGIN P(1) END.",
     "PROCEDURE P(A, B: WORD); BEGIN END; BEGIN P(1) END.", 1, "Wrong number of parameters"},
    {"TooManyArguments",
     "PROCEDURE P(A, B: WORD); BEGIN END; BEGIN P(1, 2, 3) END.",
     "PROCEDURE P(A, B: WORD); BEGIN END; BEGIN P(1, 2, ", 1, "Wrong number of parameters"},
    {"NoArguments",
     "PROCEDURE P(A: WORD); BEGIN END; BEGIN P; END.",
     "PROCEDURE P(A: WORD); BEGIN END; BEGIN P; ", 1, "Wrong number of parameters"},
    {"ArgumentsForAProcedureWithoutParameters",
     "PROCEDURE P; BEGIN END; BEGIN P(1) END.",
     "PROCEDURE P; BEGIN END; BEGIN P(1)", 1, "Wrong number of parameters"},
    {"ArgumentsForAFunctionWithoutParameters",
     "VAR X: WORD; FUNCTION F: WORD; BEGIN F := 1 END; BEGIN X := F(1) END.",
     "VAR X: WORD; FUNCTION F: WORD; BEGIN F := 1 END; BEGIN X := F(1)", 1, "Wrong number of parameters"},
    {"NumberForAVarParameter",
     "PROCEDURE P(VAR A: WORD); BEGIN END; BEGIN P(3) END.",
     "PROCEDURE P(VAR A: WORD); BEGIN END; BEGIN P(3)", 1, "Uncompatible type"},
    {"ByteForAWordVarParameter",
     "VAR B: BYTE; PROCEDURE P(VAR A: WORD); BEGIN END; BEGIN P(B) END.",
     "VAR B: BYTE; PROCEDURE P(VAR A: WORD); BEGIN END; BEGIN P(B)", 1, "Uncompatible type"},
    {"StringOfOtherCapacityForAVarParameter",
     "VAR S: STRING[4]; PROCEDURE P(VAR A: STRING[5]); BEGIN END; BEGIN P(S) END.",
     "VAR S: STRING[4]; PROCEDURE P(VAR A: STRING[5]); BEGIN END; BEGIN P(S)", 1, "Uncompatible type"},
    {"ExpressionForAVarParameter",
     "VAR X: WORD; PROCEDURE P(VAR A: WORD); BEGIN END; BEGIN P(X + 1) END.",
     "VAR X: WORD; PROCEDURE P(VAR A: WORD); BEGIN END; BEGIN P(X + ", 1, "Uncompatible type"},
    {"ElementOfOtherCapacityForAVarParameter",
     "VAR Z: ARRAYSTRING[3, 4]; PROCEDURE P(VAR A: STRING[5]); BEGIN END; BEGIN P(Z[1]) END.",
     "VAR Z: ARRAYSTRING[3, 4]; PROCEDURE P(VAR A: STRING[5]); BEGIN END; BEGIN P(Z[", 1, "Uncompatible type"},
    {"RelationInAnArgument",
     "PROCEDURE P(A: WORD); BEGIN END; BEGIN P(1 > 0) END.",
     "PROCEDURE P(A: WORD); BEGIN END; BEGIN P(1 > ", 1, "Relation not allowed here"},
    {"ForwardWithoutBody",
     "PROCEDURE Later; FORWARD; BEGIN END.",
     "PROCEDURE Later; FORWARD; BEGIN END.", 1, "Missing body of forward Later"},
    {"ForwardBodyWithOtherParameters",
     "PROCEDURE P(N: WORD); FORWARD; PROCEDURE P(M: WORD); BEGIN END; BEGIN END.",
     "PROCEDURE P(N: WORD); FORWARD; PROCEDURE P(M: WORD); BEGIN ", 1, "Header does not match forward declaration"},
    {"ForwardBodyWithOtherResult",
     "FUNCTION F: WORD; FORWARD; FUNCTION F: BYTE; BEGIN END; BEGIN END.",
     "FUNCTION F: WORD; FORWARD; FUNCTION F: BYTE; BEGIN ", 1, "Header does not match forward declaration"},
    {"LocalUnknownOutside",
     "PROCEDURE P; VAR L: WORD; BEGIN L := 1 END; BEGIN L := 2 END.",
     "PROCEDURE P; VAR L: WORD; BEGIN L := 1 END; BEGIN L := ", 1, "identifier Expected"},
    {"ProceduresDoNotNest",
     "PROCEDURE P; PROCEDURE Q; BEGIN END; BEGIN END; BEGIN END.",
     "PROCEDURE P; PROCEDURE ", 1, "BEGIN Expected"},
    {"ForOverAVarParameter",
     "PROCEDURE P(VAR N: WORD); BEGIN FOR N := 1 TO 2 DO END; BEGIN END.",
     "PROCEDURE P(VAR N: WORD); BEGIN FOR N := ", 1, "Uncompatible type"},
    {"ParameterTwice",
     "PROCEDURE P(N, N: WORD); BEGIN END; BEGIN END.",
     "PROCEDURE P(N, N: ", 1, "Duplicate identifier"},
    {"LocalNamedLikeAParameter",
     "PROCEDURE P(N: WORD); VAR N: BYTE; BEGIN END; BEGIN END.",
     "PROCEDURE P(N: WORD); VAR N: ", 1, "Duplicate identifier"},
    // One beyond the limits.
    {"TooManyLabels", LabelSource(65537), LabelSource(65537), 1, "Too many labels"},
    {"TooManyNamesInDeclaration", NameListSource(256),
     NameListSource(256).substr(0, NameListSource(256).find(": WORD") + 2), 1,
     "Too many names in declaration"},
};

// The lambda makes each case's name field its test name under the prefix Listing.
INSTANTIATE_TEST_SUITE_P(Listing, CompileErrors, testing::ValuesIn(kErrors),
                         [](const testing::TestParamInfo<ErrorCase>& info) {
                             return info.param.name;
                         });

// Every cases/error_*.prg: its first line is the comment { error LINE: message }, and the
// comment { read up to here } stands where the compiler stops reading (none where it reads
// the whole file): the listing is the source before it, then the marker.
class ErrorCaseFile : public testing::TestWithParam<std::string> {};

TEST_P(ErrorCaseFile, ReportsWhatItsFirstLineSays) {
    const std::string source = ReadBytes(std::string(VELMAR_GOLDEN_CASES) + "/" + GetParam());
    std::smatch expected;
    // With the default ECMAScript grammar, ^ matches only at the start of the input, so the
    // directive must be the file's very first line. \r? accepts both LF and CR LF files. The
    // greedy (.*) cannot cross a line end, so "{ error 3: Name Expected }" yields "3" and "Name
    // Expected".
    const std::regex kDirective(R"(^\{ error (\d+): (.*) \}\r?\n)");
    ASSERT_TRUE(std::regex_search(source, expected, kDirective));
    // find returns npos when the file has no stop comment, and min turns that into the file's
    // size, so the whole file becomes the read text. When the comment is present, substr stops
    // just before it, so the comment itself is never part of the listing.
    const size_t read = std::min(source.find("{ read up to here }"), source.size());
    // stoll converts the captured digits, which the regex guarantees are present.
    int64_t line = std::stoll(expected[1]);
    Compilation result = CompileSource(source);
    ASSERT_FALSE(result.compiled);
    EXPECT_EQ(result.errorMessage, expected[2].str());
    EXPECT_EQ(result.errorLine, line);
    // The listing is built the same way as in the table cases: the text read so far, then the
    // marker made from the directive's own line and message.
    EXPECT_EQ(result.listing, source.substr(0, read) + ErrorMarker(line, expected[2].str()));
}

// directory_iterator yields entries in an unspecified order, so the names are sorted to keep test
// order and names the same from run to run. A missing directory makes the iterator throw a
// filesystem_error.
std::vector<std::string> ErrorCaseFiles() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(VELMAR_GOLDEN_CASES)) {
        std::string name = entry.path().filename().string();
        // rfind with start position 0 can only match at the front, so this is a prefix test.
        // extension() is compared case-sensitively with ".prg".
        if (name.rfind("error_", 0) == 0 && entry.path().extension() == ".prg")
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

INSTANTIATE_TEST_SUITE_P(Cases, ErrorCaseFile, testing::ValuesIn(ErrorCaseFiles()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             // Strips the 6 characters of "error_" and the 4 of ".prg":
                             // "error_abc.prg" has 13 characters, so substr(6, 3) gives "abc".
                             return info.param.substr(6, info.param.size() - 10);
                         });

// When the error lies in the very first token, the listing holds "'abc\r": the CR has been read
// but the LF after it has not. outputLeft must be false, so the listing is all the compilation
// leaves.
TEST(CompileErrorsOutput, ErrorInTheFirstTokenLeavesOnlyTheListing) {
    Compilation result = CompileSource("'abc\r\nBEGIN END.\r\n");
    ASSERT_FALSE(result.compiled);
    EXPECT_EQ(result.errorLine, 1);
    EXPECT_EQ(result.errorMessage, "String exceeds line");
    EXPECT_EQ(result.listing, "'abc\r" + ErrorMarker(1, "String exceeds line"));
    EXPECT_FALSE(result.outputLeft);
}

}  // namespace
}  // namespace velmar_test
