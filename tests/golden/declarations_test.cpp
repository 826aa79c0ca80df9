// Declarations and program structure: header, VAR sections, name lists, type names,
// bounds, procedures, and the variable area they produce.
#include <gtest/gtest.h>

#include "tests/golden/catalogue_lines.h"
#include "tests/support/asm_parts.h"
#include "tests/support/compiled_program.h"

namespace velmar_test {
namespace {

const char kVariableArea[] = "\r\r\n; Variable Area\r\n";
// This is the string table's title with nothing after it, since none of these sources holds a
// literal.
const char kNoStrings[] = "\r\r\n; String constants\r\n";

struct DeclarationCase {
    std::string name;
    std::string source;
    std::string variables;  // the variable area's lines after its title line
};

void PrintTo(const DeclarationCase& c, std::ostream* out) { *out << c.source; }

class Declarations : public testing::TestWithParam<DeclarationCase> {};

// The expected data is the variable area title, the case's lines and then the empty string table,
// so any stray entry in either area fails the test.
TEST_P(Declarations, FillTheVariableArea) {
    Compilation result = CompileSource(GetParam().source);
    ASSERT_TRUE(result.compiled) << "(" << result.errorLine << ") " << result.errorMessage;
    EXPECT_EQ(DataAreas(result.output), kVariableArea + GetParam().variables + kNoStrings);
}

// LONG and VOID variables reserve no lines. An array with one bound is written as bound*1, so AW1:
// ARRAYWORD[5] gives 5*1. ARRAYSTRING[4, 20] reserves 4*21 bytes, one more than its length for
// each element, and 65534 likewise gives 65535. Hex bounds are read as numbers: $10 is 16 and $ff
// is 255. The Lim_ words follow all declared variables, in the order of each counter's first FOR,
// and a second FOR over J adds no second Lim_J. Labels are cut to 32 characters including the
// underscore. The 32-character name would give a 33-character label, so it gets the same label as
// the 31-character name, and no duplicate is reported.
const DeclarationCase kDeclarations[] = {
    {"EveryTypeWithBounds",
     "VAR W: WORD; B: BYTE; L: LONG; V: VOID; S: STRING[10];\r\n"
     "    AW: ARRAYWORD[3, 4]; AW1: ARRAYWORD[5]; AB: ARRAYBYTE[2, 7]; AB1: ARRAYBYTE[9];\r\n"
     "    AS: ARRAYSTRING[4, 20];\r\nBEGIN END.",
     "_W\tdefw\t0\r\n_B\tdefb\t0\r\n"
     "_S\tdefb\t0\r\n\tdup\t10\r\n\tdefb\t32\r\n\tedup\r\n"
     "_AW\tdup\t3*4\r\n\tdefw\t0\r\n\tedup\r\n_AW1\tdup\t5*1\r\n\tdefw\t0\r\n\tedup\r\n"
     "_AB\tdup\t2*7\r\n\tdefb\t0\r\n\tedup\r\n_AB1\tdup\t9*1\r\n\tdefb\t0\r\n\tedup\r\n"
     "_AS\tdup\t4*21\r\n\tdefb\t0\r\n\tedup\r\n"},
    {"NameListInSourceOrder", "VAR C, A, B: BYTE; BEGIN END.",
     "_C\tdefb\t0\r\n_A\tdefb\t0\r\n_B\tdefb\t0\r\n"},
    {"LowerCaseTypeAndVariableNames", "var count: word; s: string[3]; begin end.",
     "_COUNT\tdefw\t0\r\n_S\tdefb\t0\r\n\tdup\t3\r\n\tdefb\t32\r\n\tedup\r\n"},
    {"VariableNamedLikeAType", "VAR Word: WORD; BEGIN END.", "_WORD\tdefw\t0\r\n"},
    {"HexadecimalBounds", "VAR A: ARRAYBYTE[$10, $ff]; BEGIN END.",
     "_A\tdup\t16*255\r\n\tdefb\t0\r\n\tedup\r\n"},
    {"LargestBounds", "VAR W: ARRAYWORD[65535]; Q: ARRAYSTRING[2, 65534]; BEGIN END.",
     "_W\tdup\t65535*1\r\n\tdefw\t0\r\n\tedup\r\n_Q\tdup\t2*65535\r\n\tdefb\t0\r\n\tedup\r\n"},
    {"SectionsAndSemicolonsAroundProcedures",
     "; VAR A: WORD; ; VAR PROCEDURE P; BEGIN END; VAR B: BYTE; ; BEGIN END.",
     "_A\tdefw\t0\r\n_B\tdefb\t0\r\n"},
    {"EmptyVarSection", "VAR BEGIN END.", ""},
    {"ForLimitsFollowTheirDeclarationOrder",
     "VAR I, J: WORD; BEGIN FOR J := 1 TO 2 DO I := 1; FOR I := 1 TO 2 DO J := 1;"
     " FOR J := 1 TO 3 DO I := 1 END.",
     "_I\tdefw\t0\r\n_J\tdefw\t0\r\nLim_J\tdefw\t0\r\nLim_I\tdefw\t0\r\n"},
    {"NamesLikeStringConstantLabelsButNotReserved",
     "VAR STR, STRX, STR_1, STR1A: BYTE; BEGIN END.",
     "_STR\tdefb\t0\r\n_STRX\tdefb\t0\r\n_STR_1\tdefb\t0\r\n_STR1A\tdefb\t0\r\n"},
    {"NameLongerThan32IsNeverADuplicate",
     "VAR ABCDEFGHIJKLMNOPQRSTUVWXYZ01234: WORD;"
     " ABCDEFGHIJKLMNOPQRSTUVWXYZ012345: BYTE; BEGIN END.",
     "_ABCDEFGHIJKLMNOPQRSTUVWXYZ01234\tdefw\t0\r\n_ABCDEFGHIJKLMNOPQRSTUVWXYZ01234\tdefb\t0\r\n"},
    {"LongNamesAreCutTo32Characters", "VAR ABCDEFGHIJKLMNOPQRSTUVWXYZ012345: WORD; BEGIN END.",
     "_ABCDEFGHIJKLMNOPQRSTUVWXYZ01234\tdefw\t0\r\n"},
};

INSTANTIATE_TEST_SUITE_P(Program, Declarations, testing::ValuesIn(kDeclarations),
                         [](const testing::TestParamInfo<DeclarationCase>& info) {
                             return info.param.name;
                         });

// PROGRAM and its name are read and dropped, so the whole output must match byte for byte.
TEST(ProgramStructure, HeaderChangesNothingInTheOutput) {
    const std::string body = "VAR X: WORD; BEGIN X := 1 END.";
    EXPECT_EQ(CompileSource("PROGRAM Demo; " + body).output, CompileSource(body).output);
}

// Procedures are written before the main block in source order, each ending with ret. Second may
// call itself inside its own body.
TEST(ProgramStructure, ProceduresPrecedeMainInSourceOrder) {
    Compilation result = CompileSource(
        "VAR X: WORD;\r\nPROCEDURE First; BEGIN X := 1 END;\r\n"
        "PROCEDURE Second; BEGIN First; Second END;\r\nBEGIN Second END.\r\n");
    ASSERT_TRUE(result.compiled) << result.errorMessage;
    EXPECT_EQ(Procedures(result.output),
              Label("_FIRST") + Const("1") + StoreWord("_X") + Code({"ret"}) + Label("_SECOND") +
                  Code({"call   _FIRST", "call   _SECOND", "ret"}));
    EXPECT_EQ(MainBlock(result.output), Code({"call   _SECOND"}));
}

// The listing stops at the space after "END.", so the unclosed "X := (" that follows is never read
// and raises no error.
TEST(ProgramStructure, NothingAfterTheMainBlockIsRead) {
    Compilation result = CompileSource("BEGIN END. X := (\r\n");
    ASSERT_TRUE(result.compiled) << result.errorMessage;
    EXPECT_EQ(result.listing, "BEGIN END. ");
}

}  // namespace
}  // namespace velmar_test
