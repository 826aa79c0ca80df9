// The lines of a --checks build: each index checked against its bound before its element is
// addressed, the stack checked before each call, the stack pointer saved at the start, and
// the cells behind the data. The library section of the checks is copied only when a check
// is written.
#include "tests/golden/catalogue_lines.h"
#include "tests/golden/fragment_case.h"
#include "tests/support/asm_parts.h"
#include "tests/support/compiled_program.h"
#include "tests/support/fixture_library.h"

#include <gtest/gtest.h>

#include <set>

namespace velmar_test {
namespace {

const char kVars[] =
    "X, I: WORD; A: ARRAYWORD[5]; B: ARRAYBYTE[3, 4]; M: ARRAYWORD[2, 300]; Z: ARRAYSTRING[6, 3];"
    " S: STRING[4]; E: ARRAYBYTE[0];";

std::string CheckStack(const std::string& room, const std::string& line) {
    return Code({"ld    hl,-(" + room + ")", "add   hl,sp", "ld    de,-data_area_end", "add   hl,de",
                 "jp    c,$+9", "ld    hl," + line, "jp    stack_overflow"});
}

// BASIC's stack pointer kept, and the main block (whose BEGIN is on line 2) checked to have
// its room.
const std::string kSaveStack = Code({"ld    (program_sp),sp"}) + CheckStack("128+RoomMain", "2");

std::string CheckIndex(const std::string& bound, const std::string& line) {
    return Code({"ld    d,h", "ld    e,l", "dec   hl", "ld    bc,-" + bound, "add   hl,bc",
                 "ex    de,hl", "jp    nc,$+9", "ld    hl," + line, "jp    index_out_of_range"});
}

// The statements start on line 3 of ProgramSource's text.
const MainBlockCase kChecked[] = {
    {"OneIndexRead", kVars, "X := A[I]",
     kSaveStack + kLoadZero + kPush + LoadWord("_I") + CheckIndex("5", "3") +
         ElementAddressWord("_A") + kLoadWordIndirect + StoreWord("_X")},
    {"TwoIndicesWrittenEachAgainstItsBound", kVars, "B[I, 2] := 7",
     kSaveStack + LoadWord("_I") + CheckIndex("3", "3") + RowOffsetByte("4") + kPush + Const("2") +
         CheckIndex("4", "3") + ElementAddressByte("_B") + Const("7") + kStoreByteIndirect},
    {"LargeBound", kVars, "M[1, 300] := 7",
     kSaveStack + Const("1") + CheckIndex("2", "3") + RowOffsetWord("300") + kPush +
         Const("300") + CheckIndex("300", "3") + ElementAddressWord("_M") + Const("7") +
         kStoreWordIndirect},
    {"NoElementsLetNoIndexPass", kVars, "X := E[1]",
     kSaveStack + kLoadZero + kPush + Const("1") + kLoadZero + CheckIndex("1", "3") +
         ElementAddressByte("_E") + kLoadByteIndirect + StoreWord("_X")},
    {"IndexInsideAnIndexNamesItsOwnLine", kVars, "X := A[\r\nA[I]]",
     kSaveStack + kLoadZero + kPush + kLoadZero + kPush + LoadWord("_I") + CheckIndex("5", "4") +
         ElementAddressWord("_A") + kLoadWordIndirect + CheckIndex("5", "3") +
         ElementAddressWord("_A") + kLoadWordIndirect + StoreWord("_X")},
    {"StringElementRead", kVars, "WRITE(Z[I])",
     kSaveStack + ClearString("string_temp") + LoadWord("_I") + CheckIndex("6", "3") +
         StringElementAddress("4", "_Z") + AppendString("(addr_array_string)", "string_temp", "255") +
         Code({"ld    hl,string_temp", "ld    bc,(col_screen)", "call  print64"})},
    {"IndexedOperandBuiltInStringTempFirst", kVars, "S := 'A' + Z[2]",
     kSaveStack + ClearString("string_temp") + AppendString("_STR0", "string_temp", "255") +
         Const("2") + CheckIndex("6", "3") + StringElementAddress("4", "_Z") +
         AppendString("(addr_array_string)", "string_temp", "255") + ClearString("_S") +
         AppendString("string_temp", "_S", "4")},
    {"OperandsWithoutIndexGoStraightToTheTarget", kVars, "S := 'A' + Z",
     kSaveStack + ClearString("_S") + AppendString("_STR0", "_S", "4") +
         AppendString("(addr_array_string)", "_S", "4")},
    // Written without an index, the element addressed last must start one of the six of Z,
    // 4 bytes apart: 1 + its offset in 1..21.
    {"StringElementWrittenWithoutIndex", kVars, "Z\r\n:= S",
     kSaveStack + AddressedElementOffset("_Z") + CheckIndex("21", "3") + kSaveStringTarget +
         ClearString("string_temp") + AppendString("_S", "string_temp", "255") +
         kRestoreStringTarget + ClearString("(addr_array_string)") +
         AppendString("string_temp", "(addr_array_string)", "3")},
    {"StringElementReadIntoWithoutIndex", kVars, "READ(S,\r\nZ)",
     kSaveStack + ReadString("_S", "4") + AddressedElementOffset("_Z") + CheckIndex("21", "4") +
         ReadString("(addr_array_string)", "3")},
};

class CheckedFragment : public testing::TestWithParam<MainBlockCase> {};

TEST_P(CheckedFragment, CompilesToTheseLines) {
    const MainBlockCase& c = GetParam();
    Compilation result = CompileSource(ProgramSource(c.declarations, c.statements), true);
    ASSERT_TRUE(result.compiled) << "(" << result.errorLine << ") " << result.errorMessage;
    EXPECT_EQ(MainBlock(result.output), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Checks, CheckedFragment, testing::ValuesIn(kChecked), CaseName);

TEST(Checks, EveryCallChecksTheStackWithItsLine) {
    Compilation result = CompileSource(
        "PROCEDURE P;\r\nBEGIN\r\n  P\r\nEND;\r\nBEGIN\r\n  P;\r\n  P\r\nEND.\r\n", true);
    ASSERT_TRUE(result.compiled) << result.errorMessage;
    EXPECT_EQ(Procedures(result.output), "program_sp\tdefw\t0\r\n" + Code({"_P:"}) +
                                             CheckStack("130+Room_P", "3") + Code({"call   _P", "ret"}));
    EXPECT_EQ(MainBlock(result.output), Code({"ld    (program_sp),sp"}) +
                                            CheckStack("128+RoomMain", "5") + CheckStack("130+Room_P", "6") +
                                            Code({"call   _P"}) + CheckStack("130+Room_P", "7") +
                                            Code({"call   _P"}));
}

// The room of a block is twice the most words its code keeps pushed at once: here the
// left operands of X + (X + (X + 1)) in P, an element's zero row offset with the left
// operand of its index in Q, and in the main block the saved string target with the left
// operand of an index.
TEST(Checks, TheDataEndsInTheRoomOfEachBlockAndTheLabelTheStackKeepsClearOf) {
    Compilation result = CompileSource(
        "VAR X: WORD; A: ARRAYWORD[3]; Z: ARRAYSTRING[2, 3];\r\n"
        "PROCEDURE P; BEGIN X := X + (X + (X + 1)) END;\r\n"
        "PROCEDURE Q; BEGIN A[X + 1] := 1; WRITE('HI') END;\r\n"
        "BEGIN Z[1] := Z[X * 2] END.\r\n", true);
    ASSERT_TRUE(result.compiled) << result.errorMessage;
    const std::string data = DataAreas(result.output);
    const std::string checks = "\r\r\n; Checks\r\nRoom_P\tequ\t6\r\nRoom_Q\tequ\t4\r\nRoomMain\tequ\t4\r\n"
                               "data_area_end\r\n";
    ASSERT_GE(data.size(), checks.size());
    EXPECT_EQ(data.substr(data.size() - checks.size()), checks);
}

// A checked build checks the main block's room as it starts, so it always links the stop.
TEST(Checks, TheChecksSectionComesWithEveryCheckedBuild) {
    const int kChecksRow = 21;
    const std::set<int> printing = {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, kChecksRow};
    for (const char* statements : {"X := A[1]; BORDER(1)", "X := I; BORDER(1)"}) {
        Compilation checked = CompileSource(ProgramSource(kVars, statements), true);
        ASSERT_TRUE(checked.compiled) << checked.errorMessage;
        EXPECT_EQ(LibraryBlock(checked.output), FixtureLibraryBlock(printing)) << statements;
    }
    EXPECT_EQ(SectionName(kChecksRow), "_checks");
}

}  // namespace
}  // namespace velmar_test
