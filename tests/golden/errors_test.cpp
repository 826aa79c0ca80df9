// Compile errors: the message, the line on which the token of the error starts, and the
// listing at the moment of the error (the source read so far, then the marker, no line end).
#include <gtest/gtest.h>

#include "tests/golden/generated_sources.h"
#include "tests/support/compiled_program.h"

namespace velmar_test {
namespace {

struct ErrorCase {
    std::string name;
    std::string source;
    std::string read;  // the listing in front of the marker
    int line;
    std::string message;
};

void PrintTo(const ErrorCase& c, std::ostream* out) { *out << c.name; }

class CompileErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(CompileErrors, ReportMessageLineAndListing) {
    const ErrorCase& c = GetParam();
    Compilation result = CompileSource(c.source);
    ASSERT_FALSE(result.compiled);
    EXPECT_EQ(result.errorMessage, c.message);
    EXPECT_EQ(result.errorLine, c.line);
    EXPECT_EQ(result.listing, c.read + ErrorMarker(c.line, c.message));
}

const std::string kStrings = "VAR A: WORD; S, R: STRING[8]; Z: ARRAYSTRING[2, 3]; BEGIN ";

const ErrorCase kErrors[] = {
    // Reader and scanner: the line is the one on which the token of the error starts.
    {"MissingFactorAfterLineEnd", "VAR X: WORD;\r\nBEGIN\r\nX := ;\r\nEND.\r\n",
     "VAR X: WORD;\r\nBEGIN\r\nX := ;\r", 3, "Error in expression"},
    {"LineFeedsAloneAreCounted", "VAR X: WORD;\nBEGIN\nX := ;\nEND.\n",
     "VAR X: WORD;\nBEGIN\nX := ;\n", 3, "Error in expression"},
    {"CarriageReturnsAloneAreCounted", "VAR X: WORD;\rBEGIN\rX := ;\rEND.",
     "VAR X: WORD;\rBEGIN\rX := ;\r", 3, "Error in expression"},
    {"MixedLineEnds", "VAR X: WORD;\r\n\n\rBEGIN\nX := ;\r\nEND.",
     "VAR X: WORD;\r\n\n\rBEGIN\nX := ;\r", 5, "Error in expression"},
    {"TokenAfterBlankLines", "VAR X: WORD;\r\nBEGIN\r\nX := 1 +\r\n\r\n\r\n;\r\nEND.",
     "VAR X: WORD;\r\nBEGIN\r\nX := 1 +\r\n\r\n\r\n;\r", 6, "Error in expression"},
    {"CarriageReturnsInCommentsAreCounted", "BEGIN { one\r\ntwo }\r\n 5 END.",
     "BEGIN { one\r\ntwo }\r\n 5 ", 3, "Name Expected"},
    {"IdentifierEndsBeforeAnUpperHalfLetter", "VAR X\xC0: WORD; BEGIN END.", "VAR X\xC0:", 1,
     ": Expected"},
    {"BraceCommentsDoNotNest", "VAR X: WORD; BEGIN X := 1 { a { b } c } END.",
     "VAR X: WORD; BEGIN X := 1 { a { b } c } ", 1, "identifier Expected"},
    {"SplitAssignOperator", "VAR X: WORD; BEGIN X : = 1 END.", "VAR X: WORD; BEGIN X : ", 1,
     ":= Expected"},
    {"EmptySource", "", "", 1, "BEGIN Expected"},
    {"OnlyALineEnd", "\r\n", "\r\n", 2, "BEGIN Expected"},
    {"StringExceedsLine", "BEGIN\r\nWRITE('abc\r\n');\r\nEND.", "BEGIN\r\nWRITE('abc\r", 2,
     "String exceeds line"},
    {"LineFeedEndsAStringLiteral", "BEGIN\nWRITE('abc\nd');\nEND.", "BEGIN\nWRITE('abc\n", 2,
     "String exceeds line"},
    {"EndOfFileInBraceComment", "BEGIN { never closed\r\n", "BEGIN { never closed\r\n", 1,
     "Unexpected end of file in comment"},
    {"EndOfFileInParenthesisComment", "BEGIN (* never closed *", "BEGIN (* never closed *", 1,
     "Unexpected end of file in comment"},
    {"EndOfFileInCommentOpenedOnLine2", "BEGIN\r\n(* never\r\nclosed *",
     "BEGIN\r\n(* never\r\nclosed *", 2, "Unexpected end of file in comment"},
    {"ParenthesisStarParenthesisOpensOnly", "BEGIN (*) END.", "BEGIN (*) END.", 1,
     "Unexpected end of file in comment"},
    {"EndOfFileInString", "BEGIN\nWRITE('abc", "BEGIN\nWRITE('abc", 2,
     "Unexpected end of file in string"},
    {"CtrlZEndsTheSource", "VAR X: WORD;\r\nBEGIN X := 1\x1a; END.\r\n",
     "VAR X: WORD;\r\nBEGIN X := 1", 2, "Name Expected"},
    {"SourceEndsBeforeEnd", "BEGIN CLRSCR", "BEGIN CLRSCR", 1, "Name Expected"},
    {"SourceEndsInRepeatAfterLineEnd", "BEGIN REPEAT CLRSCR;\r\n", "BEGIN REPEAT CLRSCR;\r\n", 2,
     "Name Expected"},
    {"SourceEndsInRepeatAfterLineFeed", "BEGIN REPEAT CLRSCR;\n", "BEGIN REPEAT CLRSCR;\n", 2,
     "Name Expected"},
    // Tokens that a rule requires.
    {"StatementStartsWithNumber", "BEGIN 5 END.", "BEGIN 5 ", 1, "Name Expected"},
    {"StatementStartsWithKeyword", "BEGIN THEN END.", "BEGIN THEN ", 1, "Name Expected"},
    {"ThenMissing", "VAR X: WORD; BEGIN IF 1 = 1 X := 1; END.", "VAR X: WORD; BEGIN IF 1 = 1 X ",
     1, "THEN Expected"},
    {"DoMissing", "VAR X: WORD; BEGIN WHILE X = 1 X := 2 END.", "VAR X: WORD; BEGIN WHILE X = 1 X ",
     1, "DO Expected"},
    {"WhatFollowsAnIfIsTheBlocksAffair", "VAR X: WORD; BEGIN IF X = 1 THEN X := 2 THEN END.",
     "VAR X: WORD; BEGIN IF X = 1 THEN X := 2 THEN ", 1, "Name Expected"},
    {"AssignMissing", "VAR X: WORD; BEGIN X = 1 END.", "VAR X: WORD; BEGIN X = ", 1,
     ":= Expected"},
    {"ToMissing", "VAR I: WORD; BEGIN FOR I := 1 DO CLRSCR END.",
     "VAR I: WORD; BEGIN FOR I := 1 DO ", 1, "TO Expected"},
    {"ForVariableNotAName", "BEGIN FOR 1 := 1 TO 2 DO CLRSCR END.", "BEGIN FOR 1 ", 1,
     "Name Expected"},
    {"ClosingParenthesisMissing", "VAR X: WORD; BEGIN X := (1 + 2 END.",
     "VAR X: WORD; BEGIN X := (1 + 2 END.", 1, ") Expected"},
    {"OpeningParenthesisMissing", "BEGIN COLOR 1 END.", "BEGIN COLOR 1 ", 1, "( Expected"},
    {"WindowWithThreeArguments", "BEGIN WINDOW(1, 2, 3) END.", "BEGIN WINDOW(1, 2, 3) ", 1,
     ", Expected"},
    {"WriteArgumentsWithoutComma", "BEGIN WRITE(1 2) END.", "BEGIN WRITE(1 2)", 1,
     ", Expected"},
    {"IndexBracketMissing", "VAR T: ARRAYBYTE[5]; X: WORD; BEGIN X := T + 1 END.",
     "VAR T: ARRAYBYTE[5]; X: WORD; BEGIN X := T + ", 1, "[ Expected"},
    {"ElementTargetWithoutIndex", "VAR W: ARRAYWORD[5]; BEGIN W := 1 END.",
     "VAR W: ARRAYWORD[5]; BEGIN W := ", 1, "[ Expected"},
    {"TwoIndicesForOneDimension", "VAR T: ARRAYBYTE[5]; X: WORD; BEGIN X := T[1, 2] END.",
     "VAR T: ARRAYBYTE[5]; X: WORD; BEGIN X := T[1, ", 1, "] Expected"},
    {"OneIndexForTwoDimensions", "VAR M: ARRAYWORD[2, 2]; X: WORD; BEGIN X := M[1] END.",
     "VAR M: ARRAYWORD[2, 2]; X: WORD; BEGIN X := M[1] ", 1, ", Expected"},
    // Declarations.
    {"BoundNotANumber", "VAR S: STRING[X]; BEGIN END.", "VAR S: STRING[X]", 1, " Expected"},
    {"StringWithoutBound", "VAR S: STRING; BEGIN END.", "VAR S: STRING; ", 1, "[ Expected"},
    {"StringArrayWithOneBound", "VAR Q: ARRAYSTRING[3]; BEGIN END.", "VAR Q: ARRAYSTRING[3];", 1,
     ", Expected"},
    {"UnknownType", "VAR X: INTEGER; BEGIN END.", "VAR X: INTEGER; ", 1, "TYPE Expected"},
    {"ColonMissing", "VAR X WORD; BEGIN END.", "VAR X WORD;", 1, ": Expected"},
    {"DeclarationWithoutSemicolon", "VAR X: WORD BEGIN END.", "VAR X: WORD BEGIN ", 1,
     "; Expected"},
    {"NameMissingAfterComma", "VAR X, : WORD; BEGIN END.", "VAR X, : ", 1, "Name Expected"},
    {"NameMissingAfterProgram", "PROGRAM 1; BEGIN END.", "PROGRAM 1;", 1, "Name Expected"},
    {"NameMissingAfterProcedure", "PROCEDURE ; BEGIN END; BEGIN END.", "PROCEDURE ; ", 1,
     "Name Expected"},
    {"DuplicateVariable", "VAR A: WORD;\r\n  a: BYTE; BEGIN END.", "VAR A: WORD;\r\n  a: ", 2,
     "Duplicate identifier"},
    {"DuplicateInOneList", "VAR A, B, A: WORD; BEGIN END.", "VAR A, B, A: ", 1,
     "Duplicate identifier"},
    {"DuplicateOfANameCutTo32Characters",
     "VAR ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456, ABCDEFGHIJKLMNOPQRSTUVWXYZ01234: WORD; BEGIN END.",
     "VAR ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456, ABCDEFGHIJKLMNOPQRSTUVWXYZ01234: ", 1,
     "Duplicate identifier"},
    {"ProcedureNamedLikeAVariable", "VAR P: WORD; PROCEDURE P; BEGIN END; BEGIN END.",
     "VAR P: WORD; PROCEDURE P; ", 1, "Duplicate identifier"},
    {"VariableNamedLikeAProcedure", "PROCEDURE P; BEGIN END; VAR X, P: BYTE; BEGIN END.",
     "PROCEDURE P; BEGIN END; VAR X, P: ", 1, "Duplicate identifier"},
    {"ProcedureDeclaredTwice", "PROCEDURE P; BEGIN END;\r\nPROCEDURE P\r\n; BEGIN END; BEGIN END.",
     "PROCEDURE P; BEGIN END;\r\nPROCEDURE P\r\n; ", 3, "Duplicate identifier"},
    {"VariableNamedLikeAStringConstant", "VAR N, Str0: WORD; BEGIN WRITELN('HI') END.",
     "VAR N, Str0: ", 1, "Reserved identifier"},
    {"ProcedureNamedLikeAStringConstant", "PROCEDURE STR007; BEGIN END; BEGIN END.",
     "PROCEDURE STR007; ", 1, "Reserved identifier"},
    {"FunctionIsNoDeclaration", "VAR X: WORD; FUNCTION F; BEGIN END.",
     "VAR X: WORD; FUNCTION ", 1, "BEGIN Expected"},
    {"ProcedureBodyWithoutBegin", "PROCEDURE P; CLRSCR; BEGIN END.", "PROCEDURE P; CLRSCR;", 1,
     "BEGIN Expected"},
    // Names and types.
    {"UndeclaredNameInExpression", "VAR X: WORD; BEGIN X := Y END.",
     "VAR X: WORD; BEGIN X := Y END.", 1, "identifier Expected"},
    {"UndeclaredNameStartsStatement", "BEGIN Y := 1 END.", "BEGIN Y := ", 1,
     "identifier Expected"},
    {"UndeclaredNameBeforeSemicolon", "BEGIN\r\n  Y;\r\nEND.", "BEGIN\r\n  Y;\r", 2,
     "identifier Expected"},
    {"TooLongNameIsNeverFound", "VAR ABCDEFGHIJKLMNOPQRSTUVWXYZ012345: WORD; BEGIN "
     "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345 := 1 END.",
     "VAR ABCDEFGHIJKLMNOPQRSTUVWXYZ012345: WORD; BEGIN ABCDEFGHIJKLMNOPQRSTUVWXYZ012345 := ",
     1, "identifier Expected"},
    {"UndeclaredForVariable", "BEGIN FOR I := 1 TO 2 DO CLRSCR END.", "BEGIN FOR I := 1 TO ", 1,
     "identifier Expected"},
    {"StoreToLong", "VAR L: LONG; BEGIN L := 1 END.", "VAR L: LONG; BEGIN L := 1 END.", 1,
     "Illegal variable type"},
    {"StoreToLongNamesTheLineOfTheTokenAfterTheValue", "VAR L: LONG; BEGIN\r\nL := 1\r\n\r\nEND.",
     "VAR L: LONG; BEGIN\r\nL := 1\r\n\r\nEND.", 4, "Illegal variable type"},
    {"LoadOfLong", "VAR L: LONG; X: WORD; BEGIN X := L + 1 END.",
     "VAR L: LONG; X: WORD; BEGIN X := L + ", 1, "Illegal variable type"},
    {"ProcedureAsFactor", "VAR X: WORD; PROCEDURE P; BEGIN END; BEGIN X := P; END.",
     "VAR X: WORD; PROCEDURE P; BEGIN END; BEGIN X := P; ", 1, "Illegal variable type"},
    {"LongForVariable", "VAR L: LONG; BEGIN FOR L := 1 TO 2 DO CLRSCR END.",
     "VAR L: LONG; BEGIN FOR L := 1 TO ", 1, "Illegal variable type"},
    {"CallOfAVoidVariable", "VAR V: VOID; BEGIN\r\n  CLRSCR;\r\n  V\r\nEND.",
     "VAR V: VOID; BEGIN\r\n  CLRSCR;\r\n  V\r", 3, "Illegal variable type"},
    {"AssignmentToProcedureCall", "PROCEDURE P; BEGIN END; BEGIN P := 1 END.",
     "PROCEDURE P; BEGIN END; BEGIN P := ", 1, "Name Expected"},
    // Expressions and strings.
    {"SignAfterOperator", "VAR X: WORD; BEGIN X := X - -X END.", "VAR X: WORD; BEGIN X := X - -X",
     1, "Error in expression"},
    {"WriteWithoutArgument", "BEGIN WRITE() END.", "BEGIN WRITE() ", 1, "Error in expression"},
    {"StringLiteralAsNumber", "VAR X: WORD; BEGIN X := 'A' END.", "VAR X: WORD; BEGIN X := 'A' ",
     1, "Error in expression"},
    {"NumberAsString", "VAR S: STRING[5]; BEGIN S := 5 END.", "VAR S: STRING[5]; BEGIN S := 5 ",
     1, "Invalid string expression"},
    {"NumberInAStringExpression", "VAR S: STRING[5]; BEGIN WRITE(S + 1) END.",
     "VAR S: STRING[5]; BEGIN WRITE(S + 1)", 1, "Invalid string expression"},
    {"WordAsString", "VAR S: STRING[5]; N: WORD; BEGIN S := 'a' + N END.",
     "VAR S: STRING[5]; N: WORD; BEGIN S := 'a' + N END.", 1, "Uncompatible type"},
    {"ReadIntoLong", "VAR L: LONG; BEGIN READ(L) END.", "VAR L: LONG; BEGIN READ(L)", 1,
     "Uncompatible type"},
    {"ReadIntoProcedure", "PROCEDURE P; BEGIN END; BEGIN READ(P) END.",
     "PROCEDURE P; BEGIN END; BEGIN READ(P)", 1, "Uncompatible type"},
    {"ReadIntoArrayWithoutIndex", "VAR T: ARRAYWORD[3]; BEGIN READ(T) END.",
     "VAR T: ARRAYWORD[3]; BEGIN READ(T) ", 1, "[ Expected"},
    {"ReadIntoUndeclared", "BEGIN READLN(Q) END.", "BEGIN READLN(Q)", 1, "Uncompatible type"},
    {"ReadIntoLiteralNamingAString", "VAR S: STRING[5]; BEGIN READ('S') END.",
     "VAR S: STRING[5]; BEGIN READ('S')", 1, " Expected"},
    {"NumberTooLarge", "VAR X: WORD; BEGIN\r\nX := 1 +\r\n70000;\r\nEND.",
     "VAR X: WORD; BEGIN\r\nX := 1 +\r\n70000;", 3, "Number too large"},
    {"BoundTooLarge", "VAR W: ARRAYWORD[65536]; BEGIN END.", "VAR W: ARRAYWORD[65536]", 1,
     "Number too large"},
    {"StringElementTooLong", "VAR Q: ARRAYSTRING[3, 65535]; BEGIN END.",
     "VAR Q: ARRAYSTRING[3, 65535]", 1, "Number too large"},
    {"StringConstantTooLong", "BEGIN WRITE('" + std::string(256, 'a') + "') END.",
     "BEGIN WRITE('" + std::string(256, 'a') + "')", 1, "String constant too long"},
    {"StringConstantTooLongInAssignment",
     "VAR S: STRING[5]; BEGIN S := '" + std::string(300, 'b') + "' END.",
     "VAR S: STRING[5]; BEGIN S := '" + std::string(300, 'b') + "' ", 1,
     "String constant too long"},
    // Relations stand only in conditions, where their jump leaves the stack balanced.
    {"RelationInAssignment", "VAR A, X: WORD; BEGIN X := A < 1 END.",
     "VAR A, X: WORD; BEGIN X := A < ", 1, "Relation not allowed here"},
    {"RelationInIndex", "VAR A: WORD; T: ARRAYBYTE[3]; BEGIN IF T[A = 1] THEN A := 1; END.",
     "VAR A: WORD; T: ARRAYBYTE[3]; BEGIN IF T[A = ", 1, "Relation not allowed here"},
    {"RelationInForBound", "VAR A, I: WORD; BEGIN FOR I := 1 TO A >= 2 DO CLRSCR END.",
     "VAR A, I: WORD; BEGIN FOR I := 1 TO A >= ", 1, "Relation not allowed here"},
    {"RelationInScreenArgument", "BEGIN BORDER(1 <> 2) END.", "BEGIN BORDER(1 <> ", 1,
     "Relation not allowed here"},
    {"RelationInWriteArgument", "VAR A: WORD; BEGIN IF A > 1 THEN WRITE(A = 1); END.",
     "VAR A: WORD; BEGIN IF A > 1 THEN WRITE(A = ", 1, "Relation not allowed here"},
    {"RelationRightOfRelation", "VAR A: WORD; BEGIN IF A = (A = 1) THEN CLRSCR; END.",
     "VAR A: WORD; BEGIN IF A = (A = ", 1, "Relation not allowed here"},
    {"RelationRightOfOperatorInUntil",
     "VAR A: WORD; BEGIN REPEAT UNTIL (A > 1) * (A > 2) END.",
     "VAR A: WORD; BEGIN REPEAT UNTIL (A > 1) * (A > ", 1, "Relation not allowed here"},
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
     kStrings + "IF A < S ", 1, "Uncompatible type"},
    {"NumberComparedWithALiteral",
     kStrings + "IF A = 'x' THEN CLRSCR; END.",
     kStrings + "IF A = 'x' ", 1, "Uncompatible type"},
    {"NumberComparedWithAnElement",
     kStrings + "IF A = Z[1] THEN CLRSCR; END.",
     kStrings + "IF A = Z[1", 1, "Uncompatible type"},
    {"StringComparedWithAStringArray",
     kStrings + "IF S = Z THEN CLRSCR; END.",
     kStrings + "IF S = Z THEN ", 1, "Uncompatible type"},
    {"StringArrayComparedWithAString",
     kStrings + "IF Z = S THEN CLRSCR; END.",
     kStrings + "IF Z = S ", 1, "Uncompatible type"},
    {"StringInParenthesesComparedWithAString",
     kStrings + "IF (S) = R THEN CLRSCR; END.",
     kStrings + "IF (S) = R ", 1, "Uncompatible type"},
    {"StringComparedWithParentheses",
     kStrings + "IF S = (R) THEN CLRSCR; END.",
     kStrings + "IF S = (R", 1, "Uncompatible type"},
    {"ChainOfThreeStrings",
     kStrings + "IF S = R = S THEN CLRSCR; END.",
     kStrings + "IF S = R = S ", 1, "Uncompatible type"},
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
    // One beyond the limits.
    {"TooManyLabels", LabelSource(65537), LabelSource(65537), 1, "Too many labels"},
    {"TooManyNamesInDeclaration", NameListSource(256),
     NameListSource(256).substr(0, NameListSource(256).find(": WORD") + 2), 1,
     "Too many names in declaration"},
};

INSTANTIATE_TEST_SUITE_P(Listing, CompileErrors, testing::ValuesIn(kErrors),
                         [](const testing::TestParamInfo<ErrorCase>& info) {
                             return info.param.name;
                         });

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
