#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "compiler/codegen/emitter.h"
#include "compiler/compilation.h"
#include "compiler/tables/symbol_table.h"
#include "state_fixture.h"

namespace velmar {
namespace {

struct EmitCase {
    int op;
    int32_t number;
    std::string text;
    std::vector<std::string> lines;  // each written after six blanks
    std::set<int> sections;          // marked besides row 0
};

std::string Indented(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += "      " + line + "\r\n";
    return bytes;
}

void DeclareTestSymbols(CompilerState& state) {
    AddSymbol(state, "_W", tWord, 1, 0, 0, 0);
    AddSymbol(state, "_B", tByte, 1, 0, 0, 0);
    AddSymbol(state, "_S", tString, 1, 1, 10, 1);
    AddSymbol(state, "_AB", tArrayByte, 1, 1, 5, 1);
    AddSymbol(state, "_L", tLong, 1, 0, 0, 0);
    AddSymbol(state, "_P", tVoid, 0, 0, 0, 0);
}

class EmitterTest : public testing::TestWithParam<EmitCase> {};

TEST_P(EmitterTest, WritesTheCatalogueLinesAndMarksSections) {
    const EmitCase& c = GetParam();
    StateFixture fixture;
    CompilerState& state = fixture.State();
    DeclareTestSymbols(state);
    state.StringTarget = "_S";
    EmitOp(state, static_cast<uint8_t>(c.op), c.number, c.text);
    EXPECT_EQ(fixture.Output(), Indented(c.lines));
    std::set<int> marked;
    for (int row = 1; row < kLibrarySectionCount; ++row)
        if (state.LibrarySections[row].Used) marked.insert(row);
    EXPECT_EQ(marked, c.sections);
    EXPECT_TRUE(state.LibrarySections[0].Used);
}

const std::set<int> kPrintNumber = {1, 2, 3, 4, 5, 8, 9, 10, 11};
const std::set<int> kChecks = {1, 2, 3, 4, 5, 8, 9, 10, 11, 21};  // a stop prints as WRITE does

INSTANTIATE_TEST_SUITE_P(
    Catalogue, EmitterTest,
    testing::Values(
        EmitCase{0, 0, "_P", {"call   _P"}, {}},
        EmitCase{1, 0, "", {"ret"}, {}},
        EmitCase{2, 0, "", {"ld    hl,0"}, {}},
        EmitCase{3, 5, "x", {}, {}},
        EmitCase{4, -1, "", {"ld    hl,-1"}, {}},
        EmitCase{5, 0, "_W", {"ld    hl,(_W)"}, {}},
        EmitCase{5, 0, "_S", {"ld    hl,(_S)"}, {}},
        EmitCase{5, 0, "_B", {"ld    a,(_B)", "ld    l,a", "ld    h,0"}, {}},
        EmitCase{5, 0, "_AB", {"ld    a,(_AB)", "ld    l,a", "ld    h,0"}, {}},
        EmitCase{6, 0, "_W", {"ld    hl,_W"}, {}},
        EmitCase{7, 0, "", {"pop   hl", "ld    l,(hl)", "ld    h,0"}, {}},
        EmitCase{8, 0, "", {"pop   hl", "ld    e,(hl)", "inc   hl", "ld    d,(hl)", "ex    de,hl"}, {}},
        EmitCase{9, 4, "", {"dec   hl", "ld    de,4", "ld    b,h", "ld    c,l", "call  mul"}, {6}},
        EmitCase{10, 0, "_T",
                 {"dec   hl", "pop   de", "add   hl,de", "ld    de,_T", "add   hl,de", "push  hl"}, {}},
        EmitCase{11, 10, "", {"dec   hl", "ld    de,10*2", "ld    b,h", "ld    c,l", "call  mul"}, {6}},
        EmitCase{12, 0, "_M",
                 {"dec   hl", "sla   l", "rl    h", "pop   de", "add   hl,de", "ld    de,_M",
                  "add   hl,de", "push  hl"}, {}},
        EmitCase{13, 11, "_A",
                 {"dec   hl", "ld    de,11", "ld    b,h", "ld    c,l", "call  mul", "ld    de,_A",
                  "add   hl,de", "ld    (addr_array_string),hl"}, {6, 17}},
        EmitCase{14, 0, "", {"push  hl"}, {}},
        EmitCase{15, 0, "", {"pop   de", "add   hl,de"}, {}},
        EmitCase{16, 0, "",
                 {"; _PopSub", "pop   de", "ex    de,hl", "and   a", "sbc   hl,de", "; end _PopSub"}, {}},
        EmitCase{17, 0, "", {"ld    b,h", "ld    c,l", "pop   de", "call  mul"}, {6}},
        EmitCase{18, 0, "", {"ld    b,h", "ld    c,l", "pop   de", "call  div"}, {7}},
        EmitCase{19, 0, "", {"ld    b,h", "ld    c,l", "pop   de", "call  div", "ex    de,hl"}, {7}},
        EmitCase{20, 0, "_W", {"ld    (_W),hl"}, {}},
        EmitCase{20, 0, "_B", {"ld    a,l", "ld    (_B),a"}, {}},
        EmitCase{21, 8, "_STR0", {"ld    de,_STR0", "ld    hl,_S", "ld    a,8", "call  add_string"},
                 {16}},
        EmitCase{22, 0, "(addr_array_string)", {"ld    hl,(addr_array_string)", "ld    (hl),0"}, {}},
        EmitCase{23, 0, "", {"pop   de", "ld    a,l", "ld    (de),a"}, {}},
        EmitCase{24, 0, "", {"pop   de", "ex    de,hl", "ld    (hl),e", "inc   hl", "ld    (hl),d"}, {}},
        EmitCase{25, 1, "_W",
                 {"; _IncConst", "ld   hl,(_W)", "ld   de,1", "add  hl,de", "ld   (_W),hl",
                  "; end _IncConst"}, {}},
        EmitCase{27, 0, "L3", {"jp   L3"}, {}},
        EmitCase{28, 0, "L3", {"; _IfJumpTo", "jp    c,L3", "; end _IfJumpTo"}, {}},
        EmitCase{29, 0, "L3", {"; _IfNotJumpTo", "jp    nc,L3", "; end _IfNotJumpTo"}, {}},
        EmitCase{30, 0, "_NAME", {}, {}},
        EmitCase{31, 0, "", {"ret"}, {}},
        EmitCase{32, 0, "L3", {"; _Logical", "jp    z,L3", "; end _logical"}, {}},
        EmitCase{33, 0, "L3", {"; _Logical_Not", "jp    nz,L3", "; end _Logical_Not"}, {}},
        EmitCase{34, 0, "", {"; _Greater", "pop   de", "and   a", "sbc   hl,de", "; end _Greater"}, {}},
        EmitCase{35, 0, "", {}, {}},
        EmitCase{36, 0, "", {}, {}},
        EmitCase{37, 0, "",
                 {"call  convert_16bit_to_string", "ld    hl,string_number", "ld    bc,(col_screen)",
                  "call  print64"}, kPrintNumber},
        EmitCase{38, 0, "", {"ld     a,31", "ld     (col_screen),a", "call   move_cr64"}, {3, 4, 5, 9, 10}},
        EmitCase{39, 0, "_STR2", {"ld    hl,_STR2", "ld    bc,(col_screen)", "call  print64"},
                 {2, 3, 4, 5, 8, 9, 10}},
        EmitCase{40, 0, "",
                 {"xor    a", "srl    l", "rla", "ld     (half_tile_screen),a", "ld     a,l",
                  "ld     (col_screen),a"}, {10}},
        EmitCase{41, 0, "", {"ld     a,l", "ld     (row_screen),a"}, {10}},
        EmitCase{42, 0, "", {"call  clrscr"}, {12}},
        EmitCase{43, 0, "", {"ld    a,l", "ld    (attr_screen),a"}, {10}},
        EmitCase{44, 0, "", {"ld    a,l", "and   7", "call  8859"}, {}},
        EmitCase{45, 10, "_S",
                 {"ld    a,10", "call  read_key_string_n", "ld    hl,string_temp", "ld    de,_S",
                  "ld    c,(hl)", "ld    b,0", "inc   bc", "ldir"},
                 {2, 3, 4, 5, 8, 9, 10, 11, 15, 18}},
        EmitCase{46, 0, "_B",
                 {"call  read_key_string", "ld    hl,string_temp", "call  convert_string_to_16bit",
                  "jp    nc,$+9", "call  return_read_key", "jp    $-15", "ld    a,(number_temp)",
                  "ld    (_B),a"}, {2, 3, 4, 5, 6, 8, 9, 10, 11, 15, 18, 19, 20}},
        EmitCase{47, 0, "", {"call  pause"}, {13}},
        EmitCase{48, 0, "", {"ld    a,l", "ld    (col_window),a"}, {10, 14}},
        EmitCase{49, 0, "", {"ld    a,l", "ld    (row_window),a"}, {10, 14}},
        EmitCase{50, 0, "", {"ld    a,l", "ld    (width_window),a"}, {10, 14}},
        EmitCase{51, 0, "", {"ld    a,l", "ld    (heigth_window),a"}, {10, 14}},
        EmitCase{52, 0, "", {"call  window"}, {10, 14}},
        EmitCase{53, 0, "", {"ld    hl,(addr_array_string)", "push  hl"}, {}},
        EmitCase{54, 0, "", {"pop   hl", "ld    (addr_array_string),hl"}, {}},
        EmitCase{55, 0, "",
                 {"call  read_key_string", "ld    hl,string_temp", "call  convert_string_to_16bit",
                  "jp    nc,$+9", "call  return_read_key", "jp    $-15", "ld    hl,(number_temp)"},
                 {2, 3, 4, 5, 6, 8, 9, 10, 11, 15, 18, 19, 20}},
        EmitCase{56, 0, "_STR3", {"ld    hl,_STR3", "push  hl"}, {}},
        EmitCase{57, 0, "(addr_array_string)",
                 {"ld    hl,(addr_array_string)", "pop   de", "call  compare_string"}, {16}},
        EmitCase{58, 0, "_A", {"add   hl,hl", "ld    de,_A-2", "add   hl,de", "push  hl"}, {}},
        EmitCase{59, 0, "_AB", {"ld    de,_AB-1", "add   hl,de", "push  hl"}, {}},
        EmitCase{61, 5, "12",
                 {"ld    d,h", "ld    e,l", "dec   hl", "ld    bc,-5", "add   hl,bc", "ex    de,hl",
                  "jp    nc,$+9", "ld    hl,12", "jp    index_out_of_range"}, kChecks},
        EmitCase{62, 0, "12",
                 {"ld    hl,-(data_area_end+130)", "add   hl,sp", "jp    c,$+9", "ld    hl,12",
                  "jp    stack_overflow"}, kChecks},
        EmitCase{63, 0, "", {"ld    (program_sp),sp"}, {}},
        EmitCase{64, 0, "", {}, {}},
        EmitCase{255, 0, "", {}, {}}));

TEST(EmitterTest, LabelLineStandsAtTheStartOfTheLine) {
    StateFixture fixture;
    EmitOp(fixture.State(), 26, 0, "MAIN");
    EXPECT_EQ(fixture.Output(), "MAIN\r\n");
}

TEST(EmitterTest, ConditionalJumpsSpendALabelNumber) {
    StateFixture fixture;
    CompilerState& state = fixture.State();
    EXPECT_EQ(NewLabel(state), "L0");
    EmitOp(state, 28, 0, "L0");
    EmitOp(state, 29, 0, "L0");
    EmitOp(state, 32, 0, "L0");
    EmitOp(state, 33, 0, "L0");
    EXPECT_EQ(NewLabel(state), "L3");
}

TEST(EmitterTest, MarksStayUntilTheNextReset) {
    StateFixture fixture;
    CompilerState& state = fixture.State();
    EmitOp(state, 37);
    EmitOp(state, 44);
    for (int row : kPrintNumber) EXPECT_TRUE(state.LibrarySections[row].Used) << row;
}

struct EmitErrorCase {
    int op;
    std::string name;
    std::string message;
};

class EmitterErrorTest : public testing::TestWithParam<EmitErrorCase> {};

TEST_P(EmitterErrorTest, RefusesAndWritesNothing) {
    StateFixture fixture;
    CompilerState& state = fixture.State();
    DeclareTestSymbols(state);
    EXPECT_THROW(
        try { EmitOp(state, static_cast<uint8_t>(GetParam().op), 0, GetParam().name); } catch (
            const CompileError& error) {
            EXPECT_EQ(error.Message(), GetParam().message);
            throw;
        },
        CompileError);
    EXPECT_EQ(fixture.Output(), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, EmitterErrorTest,
                         testing::Values(EmitErrorCase{5, "_L", "Illegal variable type"},
                                         EmitErrorCase{20, "_P", "Illegal variable type"},
                                         EmitErrorCase{5, "_X", "identifier Expected"},
                                         EmitErrorCase{20, "_X", "identifier Expected"}));

TEST(LabelTest, MoreThan65536LabelsAreRefused) {
    StateFixture fixture;
    CompilerState& state = fixture.State();
    for (int label = 0; label < 65536; ++label) NewLabel(state);
    try {
        NewLabel(state);
        FAIL();
    } catch (const CompileError& error) {
        EXPECT_EQ(error.Message(), "Too many labels");
    }
}

TEST(DecimalTextTest, SignedWithoutPadding) {
    EXPECT_EQ(DecimalText(-5), "-5");
    EXPECT_EQ(DecimalText(0), "0");
    EXPECT_EQ(DecimalText(23900), "23900");
    EXPECT_EQ(DecimalText(INT32_MIN), "-2147483648");
}

}  // namespace
}  // namespace velmar
