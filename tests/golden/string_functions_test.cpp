// Characters of strings and the standard functions of strings and numbers: the exact lines of
// each where it stands (an assignment, a string operand, WRITE, a field width, a checked
// build), a program's own name before a standard one, and the refusals.
#include <gtest/gtest.h>

#include "compiler/codegen/op_catalogue.h"
#include "tests/golden/catalogue_lines.h"
#include "tests/golden/fragment_case.h"
#include "tests/support/compiled_program.h"

namespace velmar_test {
namespace {

// Z has elements of 10 characters. The expected element addresses below use 11, one more than that
// length, as kElement2 shows.
const char kVars[] = "S, T: STRING[8]; Z: ARRAYSTRING[3, 10]; X: WORD;";
// The operand the expected rows name, in place of a variable, when the string is an element of Z.
const char kElement[] = "(addr_array_string)";

// Appending into S passes its declared capacity, 8. ToTemp, below, passes 255 for string_temp.
std::string ToS(const std::string& source) { return AppendString(source, "_S", "8"); }
std::string ToTemp(const std::string& source) { return AppendString(source, "string_temp", "255"); }
// This is the tail of each assignment whose target S also stands among its operands. The operands
// are built in string_temp first, and only then is S cleared and given that string, so S[1] or
// COPY(S, ...) reads S before it changes.
std::string FromTempToS() { return ClearString("_S") + AppendString("string_temp", "_S", "8"); }
// The part COPY produces is appended into the target by the opAppendPart row. That row is given
// the target and its capacity: 8 for S, 255 for string_temp.
std::string AppendPart(const std::string& target, const std::string& capacity) {
    return CatalogueFragment("row " + std::to_string(velmar::opAppendPart), "", capacity, target);
}

// Rows with no operand, each the fixed lines of its catalogue entry.
const std::string kChar = Row(velmar::opStringChar);
const std::string kCharAddress = Row(velmar::opStringCharAddress);
const std::string kPopStringAddress = Row(velmar::opPopStringAddress);
const std::string kCharToString = Row(velmar::opCharToString);
const std::string kNumberToString = Row(velmar::opNumberToString);
const std::string kStringPart = Row(velmar::opStringPart);
// A character read with a constant index takes one row naming the string and the index. An index
// of 0 or above 255 gives kLoadZero instead and reads nothing (IndexZeroOrPast255IsNoCharacter).
std::string CharAt(const std::string& name, const std::string& index) {
    return Row(velmar::opStringCharConst, name, index);
}
// When the index is computed, its lines come first. This row then names the string, and kChar or
// kCharAddress follows.
std::string StringAddress(const std::string& name) { return Row(velmar::opLoadStringAddress, name); }
std::string Length(const std::string& operand) { return Row(velmar::opStringLength, operand); }
std::string Padded(const std::string& operand) { return Row(velmar::opPrintPadded, operand); }
// The address of Z[2]: the index 2 is loaded, then the element address is formed with 11 and Z.
const std::string kElement2 = Const("2") + StringElementAddress("11", "_Z");

// Each row gives the case name, the declarations, the main block's statements and the lines
// expected. Literals take pool names in the order they appear, so a case's first literal is _STR0.
// CHR and STR leave their result in char_string and string_number, which are then appended like
// any other string.
const MainBlockCase kStringFunctions[] = {
    // Characters.
    {"ConstantIndexIsReadWhereItIs", kVars, "X := S[3]", CharAt("_S", "3") + StoreWord("_X")},
    {"IndexZeroOrPast255IsNoCharacter", kVars, "X := S[0] + S[256]",
     kLoadZero + kPush + kLoadZero + kAdd + StoreWord("_X")},
    {"ComputedIndex", kVars, "X := S[X + 1]",
     LoadWord("_X") + kPush + Const("1") + kAdd + StringAddress("_S") + kChar + StoreWord("_X")},
    {"ElementsAddressWaitsWhileItsIndexIsComputed", kVars, "X := Z[2][3]",
     kElement2 + PushString(kElement) + Const("3") + kPopStringAddress + kChar + StoreWord("_X")},
    {"CharacterWritten", kVars, "S[2] := X",
     Const("2") + StringAddress("_S") + kCharAddress + LoadWord("_X") + kStoreByteIndirect},
    {"ElementsCharacterWritten", kVars, "Z[2][X] := 65",
     kElement2 + PushString(kElement) + LoadWord("_X") + kPopStringAddress + kCharAddress +
         Const("65") + kStoreByteIndirect},
    {"CharacterStartsANumberInWrite", kVars, "WRITE(S[1] + 1)",
     CharAt("_S", "1") + kPush + Const("1") + kAdd + kPrintNumber},
    // Numbers from strings.
    {"LengthOfEachKindOfString", kVars, "X := LENGTH(S) + LENGTH(Z[2]) + LENGTH('abc')",
     Length("_S") + kPush + kElement2 + Length(kElement) + kAdd + kPush + Const("3") + kAdd +
         StoreWord("_X")},
    {"PosPushesThePattern", kVars, "X := POS('A', Z[2])",
     PushString("_STR0") + kElement2 + Row(velmar::opFindString, kElement) + StoreWord("_X")},
    {"ValAndValOk", kVars, "X := VAL(S) + VALOK",
     Row(velmar::opValString, "_S") + kPush + Row(velmar::opLoadValOk) + kAdd + StoreWord("_X")},
    // String operands.
    {"ChrAndStrAppendTheirBuffers", kVars, "S := CHR(X) + STR(7)",
     ClearString("_S") + LoadWord("_X") + kCharToString + ToS("char_string") + Const("7") +
         kNumberToString + ToS("string_number")},
    {"CopyAppendsThePartFromItsSource", kVars, "S := COPY(T, 2, X)",
     ClearString("_S") + PushString("_T") + Const("2") + kPush + LoadWord("_X") + kStringPart +
         AppendPart("_S", "8")},
    {"ACharacterOfTheTargetReadsItBeforeTheAssignment", kVars, "S := 'X' + CHR(S[1])",
     ClearString("string_temp") + ToTemp("_STR0") + CharAt("_S", "1") + kCharToString +
         ToTemp("char_string") + FromTempToS()},
    {"CopyOfTheTarget", kVars, "S := COPY(S, 2, 3)",
     ClearString("string_temp") + PushString("_S") + Const("2") + kPush + Const("3") +
         kStringPart + AppendPart("string_temp", "255") + FromTempToS()},
    {"LengthOfTheTarget", kVars, "S := STR(LENGTH(S))",
     ClearString("string_temp") + Length("_S") + kNumberToString + ToTemp("string_number") +
         FromTempToS()},
    {"StringFunctionStartsAStringInWrite", kVars, "WRITE(STR(X) + T)",
     ClearString("string_temp") + LoadWord("_X") + kNumberToString + ToTemp("string_number") +
         ToTemp("_T") + PrintString("string_temp")},
    // Field widths.
    {"NumberInAField", kVars, "WRITE(X:5)", LoadWord("_X") + kNumberToString + Const("5") +
                                                 Padded("string_number")},
    {"LiteralInAField", kVars, "WRITE('ab':X)", LoadWord("_X") + Padded("_STR0")},
    {"StringExpressionInAField", kVars, "WRITELN(S + 'x':9)",
     ClearString("string_temp") + ToTemp("_S") + ToTemp("_STR0") + Const("9") +
         Padded("string_temp") + kNewLine},
    // A program's own names.
    {"OwnVariableBeforeTheStandardFunction", "LENGTH, X: WORD;", "X := LENGTH",
     LoadWord("_LENGTH") + StoreWord("_X")},
    {"OwnStringBeforeTheStandardFunction", "STR: STRING[3]; S: STRING[8];", "S := STR",
     ClearString("_S") + ToS("_STR")},
};

// Runs each row as its own test of the Fragment fixture, named through CaseName.
INSTANTIATE_TEST_SUITE_P(StringFunctions, Fragment, testing::ValuesIn(kStringFunctions), CaseName);

// A checked build checks a character's index against the string's length where the index is
// known, the constant one too.
TEST(StringFunctionsChecked, IndexAgainstTheLength) {
    // The second argument asks for the checked build. Both statements sit in one program: the
    // first uses a constant index, the second a computed one.
    Compilation result = CompileSource(ProgramSource(kVars, "X := S[2]; S[X] := 1"), true);
    ASSERT_TRUE(result.compiled);
    const std::string check = Row(velmar::opCheckCharIndex, "3");
    // Unlike ConstantIndexIsReadWhereItIs, the constant index 2 is not read through the single
    // CharAt row here. It is loaded and addressed like a computed index, so the check row can
    // stand between the address and kChar.
    EXPECT_NE(MainBlock(result.output).find(Const("2") + StringAddress("_S") + check + kChar),
              std::string::npos);
    // The write to S[X] gets the same check row, with the same operand, placed between the address
    // and kCharAddress.
    EXPECT_NE(MainBlock(result.output).find(LoadWord("_X") + StringAddress("_S") + check + kCharAddress),
              std::string::npos);
}

// One statement that must fail to compile, together with the message and line expected for it.
struct Refusal {
    const char* statement;  // on line 3 of its program
    // Compared for equality, so the text must match exactly, letter case included.
    const char* message;
    int line;               // an argument count is refused at the token after the list
};

TEST(StringFunctionsRefused, WithTheirMessageAndLine) {
    const Refusal kRefusals[] = {
        {"X := LENGTH(5)", "Invalid string expression", 3},
        {"X := LENGTH(X)", "Uncompatible type", 3},
        {"S := LENGTH(S)", "Uncompatible type", 3},
        {"S := CHR('A')", "Error in expression", 3},
        {"X := CHR(65)", "identifier Expected", 3},
        {"X := VAL(S + T)", ") Expected", 3},
        {"X := LENGTH(S, T)", "Wrong number of parameters", 3},
        {"X := VALOK(1)", "Wrong number of parameters", 3},
        {"X := POS('A')", "Wrong number of parameters", 4},
        {"S := COPY(S, 1)", "Wrong number of parameters", 4},
        {"X := Z[1, 2]", "] Expected", 3},
        {"X := Z[1]", "[ Expected", 4},
        {"WRITE(X:)", "Error in expression", 3},
    };
    for (const Refusal& refusal : kRefusals) {
        // Compiled without the second argument that the checked test above passes.
        Compilation result = CompileSource(ProgramSource(kVars, refusal.statement));
        // Each expectation streams the statement, so a failure names the row it came from. Since
        // these are EXPECT rather than ASSERT, the loop carries on to the remaining rows after a
        // failure.
        EXPECT_FALSE(result.compiled) << refusal.statement;
        EXPECT_EQ(result.errorMessage, refusal.message) << refusal.statement;
        EXPECT_EQ(result.errorLine, refusal.line) << refusal.statement;
    }
}

}  // namespace
}  // namespace velmar_test
