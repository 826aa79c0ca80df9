#include <gtest/gtest.h>

#include "compiler/optimiser/loop_counter.h"
#include "line_helpers.h"

namespace velmar {
namespace {

// A FOR loop's lines from its head label to its closing jump, around `body`.
std::vector<std::string> Loop(std::vector<std::string> body) {
    std::vector<std::string> lines = {"L0"};
    lines.insert(lines.end(), body.begin(), body.end());
    for (const char* tail : {"ld hl,(_I)", "inc hl", "ld (_I),hl", "ex de,hl", "ld hl,(Lim_I)",
                             "and a", "sbc hl,de", "jp nc,L0"})
        lines.push_back(tail);
    return lines;
}

TEST(LoopCounter, KeepsTheVariableInBCWhileTheBodyAllows) {
    std::vector<AsmLine> lines = ToLines(Loop({"ld hl,(_S)", "ld de,(_I)", "add hl,de",
                                               "ld (_S),hl", "ld hl,(_I)", "ld (_T),hl"}));
    ASSERT_TRUE(KeepCounterInBC(lines, 0, {"(_I)", "(Lim_I)", ""}));
    EXPECT_EQ(Texts(lines), Texts(ToLines({"ld bc,(_I)", "L0", "ld hl,(_S)", "add hl,bc",
                                           "ld (_S),hl", "ld h,b", "ld l,c", "ld (_T),hl",
                                           "inc bc", "ld hl,(Lim_I)", "and a", "sbc hl,bc",
                                           "jp nc,L0", "ld (_I),bc"})));
}

// A limit set to a number before the head is compared byte by byte, HL left alone.
TEST(LoopCounter, ComparesWithAConstantLimitTheBodyCannotChange) {
    std::vector<AsmLine> lines = ToLines(Loop({"ld hl,(_S)", "ld de,(_I)", "add hl,de",
                                               "ld (_S),hl"}));
    ASSERT_TRUE(KeepCounterInBC(lines, 0, {"(_I)", "(Lim_I)", "10000"}));
    EXPECT_EQ(Texts(lines), Texts(ToLines({"ld bc,(_I)", "L0", "ld hl,(_S)", "add hl,bc",
                                           "ld (_S),hl", "inc bc", "ld a,16", "sub c",
                                           "ld a,39", "sbc a,b", "jp nc,L0", "ld (_I),bc"})));
}

// A nested FOR over the same variable stores its own limit: the test reads the variable.
TEST(LoopCounter, ReadsALimitTheBodyStores) {
    std::vector<AsmLine> lines = ToLines(Loop({"ld hl,5", "ld (Lim_I),hl"}));
    ASSERT_TRUE(KeepCounterInBC(lines, 0, {"(_I)", "(Lim_I)", "10000"}));
    EXPECT_EQ(Texts(lines)[lines.size() - 5], Texts(ToLines({"ld hl,(Lim_I)"}))[0]);
}

// A loop whose body calls the library keeps its variable in memory; its test still takes
// the number, unless a procedure is called, which may set the limit.
TEST(ConstantLimit, ComparesInMemoryLoopsUnlessAProcedureIsCalled) {
    std::vector<AsmLine> lines = ToLines(Loop({"call print64"}));
    CompareWithConstantLimit(lines, 0, {"(_I)", "(Lim_I)", "300"});
    EXPECT_EQ(Texts(lines), Texts(ToLines({"L0", "call print64", "ld hl,(_I)", "inc hl",
                                           "ld (_I),hl", "ld a,44", "sub l", "ld a,1",
                                           "sbc a,h", "jp nc,L0"})));
    lines = ToLines(Loop({"call _P"}));
    std::vector<std::string> before = Texts(lines);
    CompareWithConstantLimit(lines, 0, {"(_I)", "(Lim_I)", "300"});
    EXPECT_EQ(Texts(lines), before);
    lines = ToLines(Loop({"ld hl,0"}));
    before = Texts(lines);
    CompareWithConstantLimit(lines, 0, {"(_I)", "(Lim_J)", "300"});  // another loop's limit
    EXPECT_EQ(Texts(lines), before);
}

struct RefusedBody {
    const char* why;
    std::vector<std::string> body;
};

const RefusedBody kRefused[] = {
    {"a call", {"call _P"}},
    {"a use of BC", {"ld b,h"}},
    {"a store of the variable", {"ld hl,5", "ld (_I),hl"}},
    {"the variable's address", {"ld hl,_I"}},
    {"a jump out of the loop", {"jp z,L9"}},
    {"a barrier", {"jp nc,$+9"}},
};

class LoopCounterRefuses : public testing::TestWithParam<RefusedBody> {};

TEST_P(LoopCounterRefuses, LeavesTheLoopAsItIs) {
    std::vector<AsmLine> lines = ToLines(Loop(GetParam().body));
    std::vector<std::string> before = Texts(lines);
    EXPECT_FALSE(KeepCounterInBC(lines, 0, {"(_I)", "(Lim_I)", "10"})) << GetParam().why;
    EXPECT_EQ(Texts(lines), before);
}

INSTANTIATE_TEST_SUITE_P(Optimiser, LoopCounterRefuses, testing::ValuesIn(kRefused));

TEST(LoopCounter, KeepsAJumpToALabelOfItsOwnBody) {
    std::vector<AsmLine> lines = ToLines(Loop({"ld hl,(_S)", "jp z,L2", "ld (_S),hl", "L2"}));
    EXPECT_TRUE(KeepCounterInBC(lines, 0, {"(_I)", "(Lim_I)", ""}));
}

}  // namespace
}  // namespace velmar
