#include <gtest/gtest.h>

#include "compiler/optimiser/while_rotation.h"
#include "line_helpers.h"

namespace velmar {
namespace {

TEST(WhileRotation, CopiesTheTestBehindTheBodyToJumpBackToTheBodysLabel) {
    std::vector<AsmLine> lines = ToLines({"L9", "ld hl,(_J)", "ld a,a", "jp c,L10", "L9_0",
                                          "ld hl,(_J)", "inc hl", "ld (_J),hl", "jp L9"});
    ASSERT_TRUE(CopyTestBehindBody(lines, 0, 4, {}));
    EXPECT_EQ(Texts(lines), Texts(ToLines({"L9", "ld hl,(_J)", "ld a,a", "jp c,L10", "L9_0",
                                           "ld hl,(_J)", "inc hl", "ld (_J),hl", "ld a,a",
                                           "jp nc,L9_0"})));
}

TEST(WhileRotation, ATestThatJumpsInsideTheLoopStays) {
    std::vector<std::string> texts = {"L9", "jp c,L11", "L9_0", "L11", "ld hl,0", "jp L9"};
    std::vector<AsmLine> lines = ToLines(texts);
    EXPECT_FALSE(CopyTestBehindBody(lines, 0, 2, {}));
    EXPECT_EQ(Texts(lines), Texts(ToLines(texts)));
}

// A test of two jumps, a call, a barrier, a label, or a jump that is not its last line (a
// chain, whose next relation reads the difference) stays where it is.
TEST(WhileRotation, OnlyAStraightTestEndingInItsOneJumpMayFollowTheBody) {
    EXPECT_TRUE(TestMayFollowBody(ToLines({"L9", "ld hl,(_J)", "ld a,h", "or l", "jp z,L10"})));
    for (const std::vector<std::string>& test :
         {std::vector<std::string>{"jp z,L10", "jp c,L10"}, {"call compare_string", "jp c,L10"},
          {"jp nc,$+9"}, {"jp z,L9_1", "ld a,a", "L9_1", "jp c,L10"},
          {"jp c,L10", "ld a,h", "or l", "jp z,L10"}, {"ld a,h"}, {"jp L10"}}) {
        std::vector<std::string> texts = {"L9"};
        texts.insert(texts.end(), test.begin(), test.end());
        EXPECT_FALSE(TestMayFollowBody(ToLines(texts))) << test.front();
    }
}

// Both ways into the body leave HL holding _J: the body need not load it. A call between
// the body's load and the copied test leaves nothing known there.
TEST(WhileRotation, TheBodyTakesWhatBothTestsLeaveInThePairs) {
    std::vector<AsmLine> lines = ToLines({"L9", "ld hl,(_J)", "ld a,h", "or l", "jp z,L10", "L9_0",
                                          "ld hl,(_J)", "dec hl", "ld (_J),hl", "ld a,h", "or l",
                                          "jp nz,L9_0"});
    JoinAtBodyLabel(lines, "L9_0", {});
    EXPECT_EQ(Texts(lines), Texts(ToLines({"L9", "ld hl,(_J)", "ld a,h", "or l", "jp z,L10", "L9_0",
                                           "dec hl", "ld (_J),hl", "ld a,h", "or l", "jp nz,L9_0"})));
    std::vector<std::string> called = {"L9", "ld hl,(_J)", "ld a,h", "or l", "jp z,L10", "L9_0",
                                       "ld hl,(_J)", "call _P", "ld a,h", "or l", "jp nz,L9_0"};
    lines = ToLines(called);
    JoinAtBodyLabel(lines, "L9_0", {});
    EXPECT_EQ(Texts(lines), Texts(ToLines(called)));
}

}  // namespace
}  // namespace velmar
