/*
 * Checks DropKnownReloads on short runs of lines. Each case gives the lines before and the lines
 * expected after, and the returned flag must be true exactly when the two differ. The cases show
 * which reloads of a variable already held in HL or DE are dropped or turned into a register copy,
 * and which lines end what is known.
 */
#include <gtest/gtest.h>

#include "compiler/optimiser/known_values.h"
#include "line_helpers.h"

namespace velmar {
namespace {

// One case. Its name is printed on failure, and both lists are in the form ToLine parses, so a
// line with a capital first letter, such as L1, is a label.
struct ReloadCase {
    const char* name;
    std::vector<std::string> before;
    std::vector<std::string> after;
};

// A case whose two lists are equal expects nothing rewritten and a false result.
const ReloadCase kCases[] = {
    {"a pair that holds the variable is not loaded again",
     {"ld (_S),hl", "ld de,(_I)", "ld hl,(_S)"}, {"ld (_S),hl", "ld de,(_I)"}},
    {"the other pair's copy is taken",
     {"ld de,(_I)", "add hl,de", "ld hl,(_I)"}, {"ld de,(_I)", "add hl,de", "ld h,d", "ld l,e"}},
    {"an exchange swaps what the pairs hold",
     {"ld hl,(_I)", "ex de,hl", "ld de,(_I)"}, {"ld hl,(_I)", "ex de,hl"}},
    {"a store through a register may hit the variable",
     {"ld hl,(_I)", "ld (de),a", "ld hl,(_I)"}, {"ld hl,(_I)", "ld (de),a", "ld hl,(_I)"}},
    {"a store from the other pair makes it the holder",
     {"ld hl,(_I)", "ld (_I),de", "ld hl,(_I)"}, {"ld hl,(_I)", "ld (_I),de", "ld h,d", "ld l,e"}},
    {"a call may change anything", {"ld hl,(_I)", "call _P", "ld hl,(_I)"},
     {"ld hl,(_I)", "call _P", "ld hl,(_I)"}},
    {"a label ends what is known", {"ld hl,(_I)", "L1", "ld hl,(_I)"},
     {"ld hl,(_I)", "L1", "ld hl,(_I)"}},
    {"memory at a number changes by itself (the frame counter)",
     {"ld hl,(23672)", "ld (_I),hl", "ld hl,(23672)"}, {"ld hl,(23672)", "ld (_I),hl", "ld hl,(23672)"}},
    {"a write of L alone", {"ld hl,(_I)", "ld l,a", "ld hl,(_I)"},
     {"ld hl,(_I)", "ld l,a", "ld hl,(_I)"}},
    {"a wide variable is never known, and a store to it may change any",
     {"ld hl,(_S0)", "ld de,(_W)", "ld (_S0),hl", "ld hl,(_S0)", "ld de,(_W)"},
     {"ld hl,(_S0)", "ld de,(_W)", "ld (_S0),hl", "ld hl,(_S0)", "ld de,(_W)"}},
    {"a store to its neighbour changes a wide variable's word",
     {"ld de,(_S0)", "ld (_W),hl", "ld hl,(_S0)"}, {"ld de,(_S0)", "ld (_W),hl", "ld hl,(_S0)"}},
};

class KnownValues : public testing::TestWithParam<ReloadCase> {};

TEST_P(KnownValues, DropsOnlyReloadsOfWhatAPairHolds) {
    std::vector<AsmLine> lines = ToLines(GetParam().before);
    // (_S0) is the one entry in the list passed here. The last two cases show its reload kept even
    // right after a store from HL, and kept after a store to _W.
    bool changed = DropKnownReloads(lines, {"(_S0)"});
    EXPECT_EQ(Texts(lines), Texts(ToLines(GetParam().after))) << GetParam().name;
    EXPECT_EQ(changed, GetParam().before != GetParam().after) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Optimiser, KnownValues, testing::ValuesIn(kCases));

}  // namespace
}  // namespace velmar
