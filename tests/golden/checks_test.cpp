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

const std::string kSaveStack = Code({"ld    (program_sp),sp"});

std::string CheckIndex(const std::string& bound, const std::string& line) {
    return Code({"ld    d,h", "ld    e,l", "dec   hl", "ld    bc,-" + bound, "add   hl,bc",
                 "ex    de,hl", "jp    nc,$+9", "ld    hl," + line, "jp    index_out_of_range"});
}

std::string CheckStack(const std::string& line) {
    return Code({"ld    hl,-(data_area_end+130)", "add   hl,sp", "jp    c,$+9", "ld    hl," + line,
                 "jp    stack_overflow"});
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
    EXPECT_EQ(Procedures(result.output), Code({"_P:"}) + CheckStack("3") + Code({"call   _P", "ret"}));
    EXPECT_EQ(MainBlock(result.output), kSaveStack + CheckStack("6") + Code({"call   _P"}) +
                                            CheckStack("7") + Code({"call   _P"}));
}

TEST(Checks, TheDataEndsInTheSavedStackPointerAndTheLabelTheStackKeepsClearOf) {
    Compilation result = CompileSource(ProgramSource("X: WORD;", "WRITE('HI')"), true);
    ASSERT_TRUE(result.compiled) << result.errorMessage;
    EXPECT_EQ(DataAreas(result.output),
              "\r\r\n; Variable Area\r\n_X\tdefw\t0\r\n\r\r\n; String constants\r\n_STR0\tdefb\t2\r\n"
              "\tdefb\t72,73\r\r\n\r\r\n; Checks\r\nprogram_sp\tdefw\t0\r\ndata_area_end\r\n");
}

TEST(Checks, TheChecksSectionComesWithTheFirstCheckOnly) {
    const int kChecksRow = 21;
    const std::set<int> printing = {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, kChecksRow};
    Compilation indexed = CompileSource(ProgramSource(kVars, "X := A[1]; BORDER(1)"), true);
    ASSERT_TRUE(indexed.compiled) << indexed.errorMessage;
    EXPECT_EQ(LibraryBlock(indexed.output), FixtureLibraryBlock(printing));
    Compilation noCheck = CompileSource(ProgramSource(kVars, "X := I; BORDER(1)"), true);
    EXPECT_EQ(LibraryBlock(noCheck.output), FixtureLibraryBlock({0}));
    EXPECT_EQ(SectionName(kChecksRow), "_checks");
}

}  // namespace
}  // namespace velmar_test
