/*
 * Table-driven tests for RunPeephole. Each rule has cases built from the lines the code generator
 * writes: one where it fires, with the exact lines expected after, and one where a later reader, a
 * label or a value keeps it off. Multiply and divide cases are generated from tables of constants,
 * each giving a firing case before a store of HL and a refused one before a store of DE. AllCases
 * joins them with the hand-written table into one parameterised suite. Table checks then require
 * every rule in PeepholeRules() to have both kinds of case and to save T-states.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "compiler/optimiser/peephole.h"
#include "compiler/optimiser/peephole_rules.h"
#include "line_helpers.h"

namespace velmar {
namespace {

// Lines are written as the rules write them; one that begins with a capital is a label.
struct RuleCase {
    // Must equal a PeepholeRule's Name. The test checks it against the names RunPeephole reports,
    // and the table check counts cases by it.
    std::string rule;
    // Whether that rule is expected among the fired names. Other rules may fire in either case.
    bool fires;
    std::vector<std::string> before;
    // The lines expected after every rule has run to its end, not just the named one, so a refused
    // case may still show other rewrites.
    std::vector<std::string> after;
    // Passed to RunPeephole as its endsRun argument. Only the refused increment case sets it
    // false.
    bool endsRun = true;
};

// The lines the generator writes for HL times a constant: push HL, load the constant, copy it to
// BC, pop the left operand into DE, call mul, and then the line given as then. That last line
// decides whether DE is read afterwards.
std::vector<std::string> MulBy(const std::string& constant, const char* then) {
    return {"push hl", "ld hl," + constant, "ld b,h", "ld c,l", "pop de", "call mul", then};
}

// One multiplier, and the shifts and adds that replace the call for it, without the store that
// follows.
struct MultiplyCase {
    const char* constant;
    std::vector<std::string> product;
};

// Each product is read from the multiplier's bits: ld d,h and ld e,l keep x in DE, add hl,hl
// doubles, and add hl,de adds x. For 10, binary 1010, the steps are x, 2x, 4x, 5x, 10x. For 6,
// binary 110, they are x, 2x, 3x, 6x. A power of two needs no copy, so 8 is three doublings. The
// table's 100 follows the same steps: x, 2x, 3x, 6x, 12x, 24x, 25x, 50x, 100x.
const MultiplyCase kMultiplyCases[] = {
    {"2", {"add hl,hl"}},
    {"3", {"ld d,h", "ld e,l", "add hl,hl", "add hl,de"}},
    {"4", {"add hl,hl", "add hl,hl"}},
    {"5", {"ld d,h", "ld e,l", "add hl,hl", "add hl,hl", "add hl,de"}},
    {"6", {"ld d,h", "ld e,l", "add hl,hl", "add hl,de", "add hl,hl"}},
    {"8", {"add hl,hl", "add hl,hl", "add hl,hl"}},
    {"9", {"ld d,h", "ld e,l", "add hl,hl", "add hl,hl", "add hl,hl", "add hl,de"}},
    {"10", {"ld d,h", "ld e,l", "add hl,hl", "add hl,hl", "add hl,de", "add hl,hl"}},
    {"16", {"add hl,hl", "add hl,hl", "add hl,hl", "add hl,hl"}},
};

// Each multiplier fires before a store; mul leaves the left operand in DE, so a reader of
// DE keeps the call.
std::vector<RuleCase> MultiplyCases() {
    std::vector<RuleCase> cases;
    // Each multiplier gives two cases, so the names set below land on the last two entries.
    for (const MultiplyCase& m : kMultiplyCases) {
        std::vector<std::string> product = m.product;
        // A store of HL reads only the product, so the left operand mul leaves in DE is dead and
        // the call can go.
        product.push_back("ld (_X),hl");
        cases.push_back({"", true, MulBy(m.constant, "ld (_X),hl"), product});
        // With DE stored after, the call stays. Its operand setup is still shortened to ex de,hl
        // and ld bc,N by another rule, which is why the expected lines differ from before.
        cases.push_back({"", false, MulBy(m.constant, "ld (_X),de"),
                         {"ex de,hl", std::string("ld bc,") + m.constant, "call mul", "ld (_X),de"}});
        // Both cases are pushed with an empty name and named here. The refused one is then checked
        // only for this rule not being among the fired names.
        cases[cases.size() - 2].rule = cases.back().rule = "multiply by a constant";
    }
    return cases;
}

// The generator's division of HL by a constant, laid out as in MulBy but calling div. Callers
// append the line that follows.
std::vector<std::string> DivBy(const std::string& constant) {
    return {"push hl", "ld hl," + constant, "ld b,h", "ld c,l", "pop de", "call div"};
}

// One divisor, and the lines that leave its quotient in HL.
struct QuotientCase {
    const char* divisor;
    std::vector<std::string> quotient;
};

// Small powers shift HL right with srl h and rr l, once per bit. For 16 to 128, HL is shifted left
// instead: with A cleared, each add hl,hl then rla moves the top bit into A. For 32, three rounds
// leave bits 5 to 15 in A:H, and ld l,h, ld h,a makes x >> 5. From 256 on, the high byte is used:
// 1024 is x >> 8 then two srl l. For 8192, H is rotated left three times, which is a right
// rotation by five, and and 7 keeps its three bits.
const QuotientCase kQuotientCases[] = {
    {"2", {"srl h", "rr l"}},
    {"8", {"srl h", "rr l", "srl h", "rr l", "srl h", "rr l"}},
    {"16", {"xor a", "add hl,hl", "rla", "add hl,hl", "rla", "add hl,hl", "rla", "add hl,hl", "rla",
            "ld l,h", "ld h,a"}},
    {"32", {"xor a", "add hl,hl", "rla", "add hl,hl", "rla", "add hl,hl", "rla", "ld l,h", "ld h,a"}},
    {"128", {"xor a", "add hl,hl", "rla", "ld l,h", "ld h,a"}},
    {"256", {"ld l,h", "ld h,0"}},
    {"1024", {"ld l,h", "ld h,0", "srl l", "srl l"}},
    {"2048", {"ld a,h", "rrca", "rrca", "rrca", "and 31", "ld l,a", "ld h,0"}},
    {"8192", {"ld a,h", "rlca", "rlca", "rlca", "and 7", "ld l,a", "ld h,0"}},
    {"32768", {"ld a,h", "rlca", "and 1", "ld l,a", "ld h,0"}},
};

// Each divisor fires before a store; a reader of the remainder in DE keeps the call.
std::vector<RuleCase> QuotientCases() {
    std::vector<RuleCase> cases;
    for (const QuotientCase& q : kQuotientCases) {
        // before takes the divide lines and a store of HL, which reads the quotient but not DE.
        std::vector<std::string> before = DivBy(q.divisor), after = q.quotient;
        before.push_back("ld (_X),hl");
        after.push_back("ld (_X),hl");
        cases.push_back({"divide by power of two", true, before, after});
        // Storing DE reads div's remainder, so the call must stay. The operand setup is still
        // shortened by another rule.
        before.back() = "ld (_X),de";
        cases.push_back({"divide by power of two", false, before,
                         {"ex de,hl", std::string("ld bc,") + q.divisor, "call div", "ld (_X),de"}});
    }
    return cases;
}

// (X / #1) % 2 compared with 0 or 1 and its jump: the lines of the two divisions and the
// comparison.
std::vector<std::string> BitOfQuotient(const std::string& divisor, const char* against, const char* jump) {
    // The first division leaves the quotient in HL. The second divides that quotient by 2, and ex
    // de,hl brings the remainder, the wanted bit, into HL. The generator's subtract-and-jump
    // sequence then compares it with against, and ld hl,1 follows the jump as a line that reads no
    // flags and no DE.
    std::vector<std::string> lines = DivBy(divisor);
    for (const std::string& line : DivBy("2")) lines.push_back(line);
    lines.insert(lines.end(), {"ex de,hl", "push hl", std::string("ld hl,") + against, "pop de", "and a",
                               "sbc hl,de", jump, "ld hl,1"});
    return lines;
}

// In the bit tests, (X / d) % 2 is bit log2 d of X, found in H from 256 up. So 8192, which is
// 2^13, gives bit 5 of H; 512 gives bit 1 of H; 4 gives bit 2 of L; and 128 gives bit 7 of L.
// Tested against 1 the jump flips, since the bit is 1 exactly when it is not 0. Comparisons with a
// constant split the constant into bytes: 2000 is 7*256+208 and 300 is 1*256+44, so sub l then sbc
// a,h leave the borrow of constant minus HL in carry.
const RuleCase kCases[] = {
    {"bit test of quotient", true, BitOfQuotient("8192", "0", "jp nz,L0"), {"bit 5,h", "jp nz,L0", "ld hl,1"}},
    {"bit test of quotient", false, BitOfQuotient("8000", "0", "jp nz,L0"),
     {"ex de,hl", "ld bc,8000", "call div", "ld a,l", "and 1", "jp nz,L0", "ld hl,1"}},
    {"bit test of quotient, not", true, BitOfQuotient("4", "0", "jp z,L2"), {"bit 2,l", "jp z,L2", "ld hl,1"}},
    {"bit test of quotient, not", false, BitOfQuotient("1", "0", "jp z,L2"),
     {"ex de,hl", "ld bc,1", "call div", "ld a,l", "and 1", "jp z,L2", "ld hl,1"}},
    {"bit test of quotient against 1", true, BitOfQuotient("512", "1", "jp nz,L4"),
     {"bit 1,h", "jp z,L4", "ld hl,1"}},
    {"bit test of quotient against 1", false, BitOfQuotient("3", "1", "jp nz,L4"),
     {"ex de,hl", "ld bc,3", "call div", "ld a,l", "and 1", "ld l,a", "ld h,0", "dec hl", "ld a,h",
      "or l", "jp nz,L4", "ld hl,1"}},
    {"bit test of quotient against 1, not", true, BitOfQuotient("128", "1", "jp z,L6"),
     {"bit 7,l", "jp nz,L6", "ld hl,1"}},
    {"bit test of quotient against 1, not", false, BitOfQuotient("65535", "1", "jp z,L6"),
     {"ex de,hl", "ld bc,65535", "call div", "ld a,l", "and 1", "ld l,a", "ld h,0", "dec hl", "ld a,h",
      "or l", "jp z,L6", "ld hl,1"}},
    {"remainder by power of two", true,
     {"push hl", "ld hl,8", "ld b,h", "ld c,l", "pop de", "call div", "ex de,hl", "ld (_X),hl"},
     {"ld a,l", "and 7", "ld l,a", "ld h,0", "ld (_X),hl"}},
    {"remainder by power of two", false,
     {"push hl", "ld hl,6", "ld b,h", "ld c,l", "pop de", "call div", "ex de,hl", "ld (_X),hl"},
     {"ex de,hl", "ld bc,6", "call div", "ex de,hl", "ld (_X),hl"}},
    {"remainder by 256", true,
     {"push hl", "ld hl,256", "ld b,h", "ld c,l", "pop de", "call div", "ex de,hl", "ret"},
     {"ld h,0", "ret"}},
    // The quotient, left in DE, is read: the quotient's rule serves.
    {"remainder by 256", false,
     {"push hl", "ld hl,256", "ld b,h", "ld c,l", "pop de", "call div", "ex de,hl", "ld (_X),de"},
     {"ld l,h", "ld h,0", "ex de,hl", "ld (_X),de"}},
    {"multiply by a constant", true,
     {"push hl", "ld hl,100", "ld b,h", "ld c,l", "pop de", "call mul", "ld (_X),hl"},
     {"ld d,h", "ld e,l", "add hl,hl", "add hl,de", "add hl,hl", "add hl,hl", "add hl,hl",
      "add hl,de", "add hl,hl", "add hl,hl", "ld (_X),hl"}},
    // 1001001001b takes more bytes than the call.
    {"multiply by a constant", false,
     {"push hl", "ld hl,585", "ld b,h", "ld c,l", "pop de", "call mul", "ld (_X),hl"},
     {"ex de,hl", "ld bc,585", "call mul", "ld (_X),hl"}},
    {"row offset", true, {"dec hl", "ld de,18*2", "ld b,h", "ld c,l", "call mul", "push hl"},
     {"dec hl", "ld d,h", "ld e,l", "add hl,hl", "add hl,hl", "add hl,hl", "add hl,de",
      "add hl,hl", "add hl,hl", "push hl"}},
    // mul keeps DE, the row's size, which is read.
    {"row offset", false, {"dec hl", "ld de,18", "ld b,h", "ld c,l", "call mul", "push de"},
     {"dec hl", "ld de,18", "ld b,h", "ld c,l", "call mul", "push de"}},
    {"constant times operand", true, {"ld hl,2", "ex de,hl", "ld bc,(_I)", "call mul", "dec hl"},
     {"ld hl,(_I)", "add hl,hl", "dec hl"}},
    {"constant times operand", false, {"ld hl,2", "ex de,hl", "ld bc,(_I)", "call mul", "push de"},
     {"ld hl,2", "ex de,hl", "ld bc,(_I)", "call mul", "push de"}},
    {"pop into HL", true, {"call div", "ex de,hl", "pop de", "ex de,hl", "ld (hl),e"},
     {"call div", "pop hl", "ld (hl),e"}},
    {"pop into HL", false, {"ex de,hl", "pop de", "L1", "ex de,hl"},
     {"ex de,hl", "pop de", "L1", "ex de,hl"}},
    {"equal one", true, {"ld hl,(_J)", "ld de,1", "and a", "sbc hl,de", "jp nz,L9", "ld hl,0"},
     {"ld hl,(_J)", "dec hl", "ld a,h", "or l", "jp nz,L9", "ld hl,0"}},
    {"equal one", false, {"ld de,1", "and a", "sbc hl,de", "jp nz,L9", "ld (_J),de"},
     {"ld de,1", "and a", "sbc hl,de", "jp nz,L9", "ld (_J),de"}},
    {"unequal one", true, {"ld de,1", "and a", "sbc hl,de", "jp z,L7_0", "L8"},
     {"dec hl", "ld a,h", "or l", "jp z,L7_0", "L8"}},
    {"unequal one", false, {"ld de,1", "and a", "sbc hl,de", "jp z,L7_0", "ld (_G),a"},
     {"ld de,1", "and a", "sbc hl,de", "jp z,L7_0", "ld (_G),a"}},
    {"word index less one", true, {"dec hl", "add hl,hl", "ld de,_A-2", "add hl,de", "ld e,(hl)"},
     {"add hl,hl", "ld de,_A-2-2", "add hl,de", "ld e,(hl)"}},
    {"word index less one", false, {"dec hl", "add hl,hl", "ld de,_A-2", "add hl,de", "jp c,L1"},
     {"dec hl", "add hl,hl", "ld de,_A-2", "add hl,de", "jp c,L1"}},
    {"word index plus one", true, {"inc hl", "add hl,hl", "ld de,_A-2", "add hl,de", "push hl"},
     {"add hl,hl", "ld de,_A-2+2", "add hl,de", "push hl"}},
    {"word index plus one", false, {"inc hl", "add hl,hl", "ld de,_A-2", "add hl,de", "push de"},
     {"inc hl", "add hl,hl", "ld de,_A-2", "add hl,de", "push de"}},
    {"byte index less one", true, {"dec hl", "ld de,_F-1", "add hl,de", "ld (hl),0"},
     {"ld de,_F-1-1", "add hl,de", "ld (hl),0"}},
    {"byte index less one", false, {"dec hl", "ld de,_F-1", "add hl,de", "ld (hl),e"},
     {"dec hl", "ld de,_F-1", "add hl,de", "ld (hl),e"}},
    {"byte index plus one", true, {"inc hl", "ld de,_F-1", "add hl,de", "ld a,(hl)"},
     {"ld de,_F-1+1", "add hl,de", "ld a,(hl)"}},
    {"byte index plus one", false, {"inc hl", "ld de,_F-1", "add hl,de", "adc a,0"},
     {"inc hl", "ld de,_F-1", "add hl,de", "adc a,0"}},
    {"equal zero", true, {"ld de,0", "and a", "sbc hl,de", "jp nz,L5", "ld hl,1"},
     {"ld a,h", "or l", "jp nz,L5", "ld hl,1"}},
    {"equal zero", false, {"ld de,0", "and a", "sbc hl,de", "jp nz,L5", "push de"},
     {"ld de,0", "and a", "sbc hl,de", "jp nz,L5", "push de"}},
    {"unequal zero", true, {"ld de,0", "and a", "sbc hl,de", "jp z,L5", "ret"},
     {"ld a,h", "or l", "jp z,L5", "ret"}},
    {"unequal zero", false, {"ld de,0", "and a", "sbc hl,de", "jp z,L5", "ld (_A),a"},
     {"ld de,0", "and a", "sbc hl,de", "jp z,L5", "ld (_A),a"}},
    {"remainder by high power of two", true,
     {"push hl", "ld hl,1024", "ld b,h", "ld c,l", "pop de", "call div", "ex de,hl", "ld (_X),hl"},
     {"ld a,h", "and 3", "ld h,a", "ld (_X),hl"}},
    {"remainder by high power of two", false,
     {"push hl", "ld hl,1000", "ld b,h", "ld c,l", "pop de", "call div", "ex de,hl", "ld (_X),hl"},
     {"ex de,hl", "ld bc,1000", "call div", "ex de,hl", "ld (_X),hl"}},
    {"masked high byte test", true, {"and 3", "ld h,a", "ld a,h", "or l", "jp z,L8", "ld hl,4"},
     {"and 3", "or l", "jp z,L8", "ld hl,4"}},
    {"masked high byte test", false, {"and 3", "ld h,a", "ld a,h", "or l", "jp z,L8", "ld (_X),hl"},
     {"and 3", "ld h,a", "ld a,h", "or l", "jp z,L8", "ld (_X),hl"}},
    {"masked byte test", true,
     {"and 1", "ld l,a", "ld h,0", "ld a,h", "or l", "jp nz,L5", "ld hl,(_X)"},
     {"and 1", "jp nz,L5", "ld hl,(_X)"}},
    // The sign of "or l" is read; the byte zero test, which leaves every flag as it was, serves.
    {"masked byte test", false,
     {"and 1", "ld l,a", "ld h,0", "ld a,h", "or l", "jp m,L5", "ld hl,(_X)"},
     {"and 1", "or a", "jp m,L5", "ld hl,(_X)"}},
    {"operand into BC", true,
     {"push hl", "ld hl,(_Y)", "ld b,h", "ld c,l", "pop de", "call div"},
     {"ex de,hl", "ld bc,(_Y)", "call div"}},
    {"operand into BC", false,
     {"push hl", "ld hl,7", "ld b,h", "ld c,l", "pop de", "ld (_X),hl"},
     {"push hl", "ld hl,7", "ld b,h", "ld c,l", "pop de", "ld (_X),hl"}},
    {"add constant", true, {"push hl", "ld hl,300", "pop de", "add hl,de", "ld (_X),hl"},
     {"ld de,300", "add hl,de", "ld (_X),hl"}},
    {"add constant", false, {"push hl", "ld hl,300", "pop de", "add hl,de", "ld (_X),de"},
     {"ex de,hl", "ld hl,300", "add hl,de", "ld (_X),de"}},
    {"add variable", true, {"push hl", "ld hl,(_Y)", "pop de", "add hl,de", "jp L1"},
     {"ld de,(_Y)", "add hl,de", "jp L1"}},
    // A barrier (a row's jump by a fixed offset, an ASM block) may read DE.
    {"add variable", false, {"push hl", "ld hl,(_Y)", "pop de", "add hl,de", "jp nc,$+9"},
     {"ex de,hl", "ld hl,(_Y)", "add hl,de", "jp nc,$+9"}},
    {"subtract operand", true,
     {"push hl", "ld hl,(_Y)", "pop de", "ex de,hl", "and a", "sbc hl,de"},
     {"ld de,(_Y)", "and a", "sbc hl,de"}},
    {"subtract operand", false,
     {"push hl", "ld hl,(_Y)", "L2", "pop de", "ex de,hl", "and a", "sbc hl,de"},
     {"push hl", "ld hl,(_Y)", "L2", "pop de", "ex de,hl", "and a", "sbc hl,de"}},
    {"equal constant", true,
     {"push hl", "ld hl,3", "pop de", "and a", "sbc hl,de", "jp nz,L6", "ld hl,1"},
     {"ld de,3", "and a", "sbc hl,de", "jp nz,L6", "ld hl,1"}},
    // The carry of the difference taken the other way round would be read.
    {"equal constant", false,
     {"push hl", "ld hl,0", "pop de", "and a", "sbc hl,de", "jp nz,L6", "jp c,L7"},
     {"ex de,hl", "ld hl,0", "and a", "sbc hl,de", "jp nz,L6", "jp c,L7"}},
    {"unequal constant", true,
     {"push hl", "ld hl,5", "pop de", "and a", "sbc hl,de", "jp z,L6", "ld hl,1"},
     {"ld de,5", "and a", "sbc hl,de", "jp z,L6", "ld hl,1"}},
    {"unequal constant", false,
     {"push hl", "ld hl,5", "pop de", "and a", "sbc hl,de", "jp z,L6", "push hl"},
     {"ex de,hl", "ld hl,5", "and a", "sbc hl,de", "jp z,L6", "push hl"}},
    {"byte equals constant", true,
     {"ld l,(hl)", "ld h,0", "ld de,1", "and a", "sbc hl,de", "jp nz,L7", "ld hl,(_C)"},
     {"ld a,(hl)", "cp 1", "jp nz,L7", "ld hl,(_C)"}},
    {"byte equals constant", false,
     {"ld l,(hl)", "ld h,0", "ld de,256", "and a", "sbc hl,de", "jp nz,L7", "ld hl,(_C)"},
     {"ld l,(hl)", "ld h,0", "ld de,256", "and a", "sbc hl,de", "jp nz,L7", "ld hl,(_C)"}},
    {"byte differs from constant", true,
     {"ld l,(hl)", "ld h,0", "ld de,7", "and a", "sbc hl,de", "jp z,L7", "ret"},
     {"ld a,(hl)", "cp 7", "jp z,L7", "ret"}},
    {"byte differs from constant", false,
     {"ld l,(hl)", "ld h,0", "ld de,7", "and a", "sbc hl,de", "jp z,L7", "ld (_C),a"},
     {"ld l,(hl)", "ld h,0", "ld de,7", "and a", "sbc hl,de", "jp z,L7", "ld (_C),a"}},
    {"store constant byte", true, {"ex de,hl", "ld hl,0", "ld a,l", "ld (de),a", "jp L9"},
     {"ld (hl),0", "jp L9"}},
    {"store constant byte", false, {"ex de,hl", "ld hl,300", "ld a,l", "ld (de),a", "jp L9"},
     {"ex de,hl", "ld hl,300", "ld a,l", "ld (de),a", "jp L9"}},
    {"variable plus element", true,
     {"ld hl,(_S)", "push hl", "ld hl,(_I)", "add hl,hl", "ld de,_A-2", "add hl,de",
      "ld e,(hl)", "inc hl", "ld d,(hl)", "pop hl", "add hl,de"},
     {"ld hl,(_I)", "add hl,hl", "ld de,_A-2", "add hl,de", "ld e,(hl)", "inc hl",
      "ld d,(hl)", "ld hl,(_S)", "add hl,de"}},
    {"variable plus element", false,
     {"ld hl,(_S)", "push hl", "ld hl,(_I)", "add hl,hl", "ld de,_A-2", "add hl,de",
      "ld e,(hl)", "inc hl", "L3", "ld d,(hl)", "pop hl", "add hl,de"},
     {"ld hl,(_S)", "push hl", "ld hl,(_I)", "add hl,hl", "ld de,_A-2", "add hl,de",
      "ld e,(hl)", "inc hl", "L3", "ld d,(hl)", "pop hl", "add hl,de"}},
    {"above constant", true,
     {"ld hl,(_J)", "ex de,hl", "ld hl,2000", "and a", "sbc hl,de", "jp c,L10", "ld hl,(_J)"},
     {"ld hl,(_J)", "ld a,208", "sub l", "ld a,7", "sbc a,h", "jp c,L10", "ld hl,(_J)"}},
    {"above constant", false,
     {"ld hl,(_J)", "ex de,hl", "ld hl,2000", "and a", "sbc hl,de", "jp c,L10", "ld (_J),de"},
     {"ld hl,(_J)", "ex de,hl", "ld hl,2000", "and a", "sbc hl,de", "jp c,L10", "ld (_J),de"}},
    {"not above constant", true,
     {"ex de,hl", "ld hl,300", "and a", "sbc hl,de", "jp nc,L2", "ret"},
     {"ld a,44", "sub l", "ld a,1", "sbc a,h", "jp nc,L2", "ret"}},
    {"not above constant", false,
     {"ex de,hl", "ld hl,_Q", "and a", "sbc hl,de", "jp nc,L2", "ret"},
     {"ex de,hl", "ld hl,_Q", "and a", "sbc hl,de", "jp nc,L2", "ret"}},
    {"left operand to DE", true,
     {"push hl", "ld hl,(Lim_I)", "pop de", "and a", "sbc hl,de", "jp c,L1"},
     {"ex de,hl", "ld hl,(Lim_I)", "and a", "sbc hl,de", "jp c,L1"}},
    {"left operand to DE", false,
     {"push hl", "ld hl,(Lim_I)", "L0", "pop de", "and a"},
     {"push hl", "ld hl,(Lim_I)", "L0", "pop de", "and a"}},
    {"left operand to DE, byte", true,
     {"push hl", "ld a,(_B)", "ld l,a", "ld h,0", "pop de", "and a", "sbc hl,de", "jp nc,L1"},
     {"ex de,hl", "ld a,(_B)", "ld l,a", "ld h,0", "and a", "sbc hl,de", "jp nc,L1"}},
    {"left operand to DE, byte", false,
     {"push hl", "ld a,(hl)", "ld l,a", "ld h,0", "pop de"},
     {"push hl", "ld a,(hl)", "ld l,a", "ld h,0", "pop de"}},
    {"left operand to DE, doubled", true,
     {"push hl", "ld hl,(_K)", "add hl,hl", "pop de", "add hl,de"},
     {"ex de,hl", "ld hl,(_K)", "add hl,hl", "add hl,de"}},
    {"left operand to DE, doubled", false,
     {"push hl", "ld hl,(_K)", "add hl,hl", "L2", "pop de", "add hl,de"},
     {"push hl", "ld hl,(_K)", "add hl,hl", "L2", "pop de", "add hl,de"}},
    {"loaded word into BC", true, {"ex de,hl", "ld b,h", "ld c,l", "pop de", "call mul"},
     {"ld b,d", "ld c,e", "pop de", "call mul"}},
    {"loaded word into BC", false, {"ex de,hl", "ld b,h", "ld c,l", "push hl"},
     {"ex de,hl", "ld b,h", "ld c,l", "push hl"}},
    {"stored operand to DE", true,
     {"ex de,hl", "ld hl,(_Y)", "ex de,hl", "ld (hl),e"}, {"ld de,(_Y)", "ld (hl),e"}},
    {"stored operand to DE", false,
     {"ex de,hl", "ld hl,(_Y)", "L3", "ex de,hl"}, {"ex de,hl", "ld hl,(_Y)", "L3", "ex de,hl"}},
    {"constant to DE", true, {"ld hl,10", "ex de,hl", "ld hl,(_Y)"}, {"ld de,10", "ld hl,(_Y)"}},
    {"constant to DE", false, {"ld hl,(_Z)", "ex de,hl", "ld hl,(_Y)"},
     {"ld hl,(_Z)", "ex de,hl", "ld hl,(_Y)"}},
    {"zero test", true,
     {"push hl", "ld hl,0", "pop de", "and a", "sbc hl,de", "jp nc,L5", "ld hl,(_S)"},
     {"ld a,h", "or l", "jp z,L5", "ld hl,(_S)"}},
    {"zero test", false,
     {"push hl", "ld hl,0", "pop de", "and a", "sbc hl,de", "jp nc,L5", "ld (_S),hl"},
     {"ex de,hl", "ld hl,0", "and a", "sbc hl,de", "jp nc,L5", "ld (_S),hl"}},
    {"nonzero test", true, {"ex de,hl", "ld hl,0", "and a", "sbc hl,de", "jp c,L5", "ret"},
     {"ld a,h", "or l", "jp nz,L5", "ret"}},
    {"nonzero test", false, {"ex de,hl", "ld hl,0", "and a", "sbc hl,de", "jp c,L5", "push af"},
     {"ex de,hl", "ld hl,0", "and a", "sbc hl,de", "jp c,L5", "push af"}},
    {"add popped operand", true, {"ex de,hl", "pop de", "add hl,de", "ld (_S),hl"},
     {"pop hl", "add hl,de", "ld (_S),hl"}},
    {"add popped operand", false, {"ex de,hl", "pop de", "add hl,de", "ld (_S),de"},
     {"ex de,hl", "pop de", "add hl,de", "ld (_S),de"}},
    {"base plus counter", true, {"ld h,b", "ld l,c", "ld de,_F-1", "add hl,de", "ld (hl),1"},
     {"ld hl,_F-1", "add hl,bc", "ld (hl),1"}},
    {"base plus counter", false, {"ld h,b", "ld l,c", "ld de,_F-1", "add hl,de", "ld (hl),e"},
     {"ld h,b", "ld l,c", "ld de,_F-1", "add hl,de", "ld (hl),e"}},
    {"store counter", true, {"ld d,b", "ld e,c", "ld (hl),e", "inc hl", "ld (hl),d", "inc bc"},
     {"ld (hl),c", "inc hl", "ld (hl),b", "inc bc"}},
    {"store counter", false, {"ld d,b", "ld e,c", "ld (hl),e", "inc hl", "ld (hl),d", "push de"},
     {"ld d,b", "ld e,c", "ld (hl),e", "inc hl", "ld (hl),d", "push de"}},
    {"double by copy", true, {"ld d,h", "ld e,l", "add hl,de", "ld (_J),hl"},
     {"add hl,hl", "ld (_J),hl"}},
    {"double by copy", false, {"ld d,h", "ld e,l", "add hl,de", "ld (_J),de"},
     {"ld d,h", "ld e,l", "add hl,de", "ld (_J),de"}},
    {"push pop", true, {"push hl", "pop hl", "ld e,(hl)"}, {"ld e,(hl)"}},
    {"push pop", false, {"push hl", "L4", "pop hl"}, {"push hl", "L4", "pop hl"}},
    {"double exchange", true, {"ex de,hl", "ex de,hl", "ret"}, {"ret"}},
    {"double exchange", false, {"ex de,hl", "L5", "ex de,hl"}, {"ex de,hl", "L5", "ex de,hl"}},
    {"increment", true, {"ld hl,(_I)", "ld de,1", "add hl,de", "ld (_I),hl", "jp L0"},
     {"ld hl,(_I)", "inc hl", "ld (_I),hl", "jp L0"}},
    // inc hl sets no carry: a run that ends without a jump may go on to read it.
    {"increment", false, {"ld de,1", "add hl,de", "ld (_I),hl"},
     {"ld de,1", "add hl,de", "ld (_I),hl"}, false},
    {"increment by 2", true, {"ld de,2", "add hl,de", "ld (_I),hl", "ret"},
     {"inc hl", "inc hl", "ld (_I),hl", "ret"}},
    {"increment by 2", false, {"ld de,2", "add hl,de", "jp c,L2"},
     {"ld de,2", "add hl,de", "jp c,L2"}},
    {"decrement", true, {"ld de,1", "and a", "sbc hl,de", "ld (_I),hl", "jp L3"},
     {"dec hl", "ld (_I),hl", "jp L3"}},
    {"decrement", false, {"ld de,1", "and a", "sbc hl,de", "jp nc,L3"},
     {"ld de,1", "and a", "sbc hl,de", "jp nc,L3"}},
    {"double", true, {"sla l", "rl h", "pop de"}, {"add hl,hl", "pop de"}},
    {"double", false, {"sla l", "rl h", "jp z,L1"}, {"sla l", "rl h", "jp z,L1"}},
    {"word index base", true,
     {"dec hl", "add hl,hl", "pop de", "add hl,de", "ld de,_A", "add hl,de", "push hl"},
     {"add hl,hl", "pop de", "add hl,de", "ld de,_A-2", "add hl,de", "push hl"}},
    {"word index base", false,
     {"dec hl", "add hl,hl", "pop de", "add hl,de", "ld de,_A", "add hl,de", "push de"},
     {"dec hl", "add hl,hl", "pop de", "add hl,de", "ld de,_A", "add hl,de", "push de"}},
    {"byte index base", true,
     {"dec hl", "pop de", "add hl,de", "ld de,_B", "add hl,de", "push hl"},
     {"pop de", "add hl,de", "ld de,_B-1", "add hl,de", "push hl"}},
    {"byte index base", false,
     {"dec hl", "pop de", "add hl,de", "ld de,_B", "add hl,de", "adc a,0"},
     {"dec hl", "pop de", "add hl,de", "ld de,_B", "add hl,de", "adc a,0"}},
    {"constant range entry", true,
     {"ld hl,1", "ld (_I),hl", "ld hl,200", "ld (Lim_I),hl", "ld hl,(_I)", "ex de,hl",
      "ld hl,(Lim_I)", "and a", "sbc hl,de", "jp c,L1"},
     {"ld hl,1", "ld (_I),hl", "ld hl,200", "ld (Lim_I),hl"}},
    {"constant range entry", false,
     {"ld hl,201", "ld (_I),hl", "ld hl,200", "ld (Lim_I),hl", "ld hl,(_I)", "ex de,hl",
      "ld hl,(Lim_I)", "and a", "sbc hl,de", "jp c,L1"},
     {"ld hl,201", "ld (_I),hl", "ld hl,200", "ld (Lim_I),hl", "ld hl,(_I)", "ex de,hl",
      "ld hl,(Lim_I)", "and a", "sbc hl,de", "jp c,L1"}},
    {"constant byte index", true, {"ld hl,4", "ld de,_P-1", "add hl,de", "ld (hl),2"},
     {"ld hl,_P-1+4", "ld (hl),2"}},
    // The column's copy in DE is read.
    {"constant byte index", false, {"ld hl,4", "ld de,_P-1", "add hl,de", "ld (hl),e"},
     {"ld hl,4", "ld de,_P-1", "add hl,de", "ld (hl),e"}},
    {"constant word index", true, {"ld hl,3", "add hl,hl", "ld de,_A-2", "add hl,de", "ld e,(hl)"},
     {"ld hl,_A-2+3*2", "ld e,(hl)"}},
    {"constant word index", false, {"ld hl,3", "add hl,hl", "ld de,_A-2", "add hl,de", "jp c,L1"},
     {"ld hl,3", "add hl,hl", "ld de,_A-2", "add hl,de", "jp c,L1"}},
    // An index that is an address expression would not double as a whole in #2+#1*2.
    {"constant word index", false, {"ld hl,_B-1", "add hl,hl", "ld de,_A-2", "add hl,de", "ld e,(hl)"},
     {"ld hl,_B-1", "add hl,hl", "ld de,_A-2", "add hl,de", "ld e,(hl)"}},
    {"masked high byte", true, {"ld l,h", "ld h,0", "ld a,l", "and 3", "ld l,a", "ld h,0", "ld (_X),hl"},
     {"ld a,h", "and 3", "ld l,a", "ld h,0", "ld (_X),hl"}},
    {"masked high byte", false, {"ld l,h", "ld h,0", "L1", "ld a,l", "and 3", "ld l,a", "ld h,0"},
     {"ld l,h", "ld h,0", "L1", "ld a,l", "and 3", "ld l,a", "ld h,0"}},
    {"reload byte after store", true, {"ld (_P.N),a", "ld a,(_P.N)", "ld l,a"}, {"ld (_P.N),a", "ld l,a"}},
    // Memory at a number may be ROM, where the store changes nothing.
    {"reload byte after store", false, {"ld (100),a", "ld a,(100)", "ld l,a"},
     {"ld (100),a", "ld a,(100)", "ld l,a"}},
    {"byte zero test", true, {"ld a,(_B)", "ld l,a", "ld h,0", "ld a,h", "or l", "jp z,L0", "ld hl,1"},
     {"ld a,(_B)", "or a", "jp z,L0", "ld hl,1"}},
    {"byte zero test", false, {"ld a,(_B)", "ld l,a", "ld h,0", "ld a,h", "or l", "jp z,L0", "ld (_X),hl"},
     {"ld a,(_B)", "ld l,a", "ld h,0", "or a", "jp z,L0", "ld (_X),hl"}},
    {"byte zero test, word kept", true, {"ld l,a", "ld h,0", "ld a,h", "or l", "jp z,L0", "ld (_X),hl"},
     {"ld l,a", "ld h,0", "or a", "jp z,L0", "ld (_X),hl"}},
    {"byte zero test, word kept", false, {"ld l,a", "ld h,0", "L3", "ld a,h", "or l", "jp z,L0"},
     {"ld l,a", "ld h,0", "L3", "ld a,h", "or l", "jp z,L0"}},
    {"reload after store", true, {"ld (_S),hl", "ld hl,(_S)", "push hl"}, {"ld (_S),hl", "push hl"}},
    {"reload after store", false, {"ld (_S),hl", "ld hl,(_T)"}, {"ld (_S),hl", "ld hl,(_T)"}},
    {"reload after store", false, {"ld (100),hl", "ld hl,(100)", "push hl"}, {"ld (100),hl", "ld hl,(100)", "push hl"}},
};

// Parameterised over AllCases(). Each case runs alone on its own lines.
class RuleTest : public testing::TestWithParam<RuleCase> {};

// Runs every rule to completion on the case's lines. It then checks the resulting text and,
// separately, whether the named rule is among those reported as fired.
TEST_P(RuleTest, RewritesExactlyWhenSafe) {
    const RuleCase& c = GetParam();
    std::vector<AsmLine> lines = ToLines(c.before);
    std::vector<std::string> fired;
    // fired receives the Name of each rule as it fires, in firing order, which the far-on test
    // below also relies on.
    RunPeephole(lines, c.endsRun, &fired);
    // Both sides go through ToLines and Texts, so what is compared is the text as TextOf writes
    // it, not the strings as typed.
    EXPECT_EQ(Texts(lines), Texts(ToLines(c.after)));
    // Presence anywhere in fired counts, so a refused case passes even when other rules rewrite
    // its lines.
    bool didFire = std::find(fired.begin(), fired.end(), c.rule) != fired.end();
    EXPECT_EQ(didFire, c.fires) << c.rule;
}

// Multiply cases come first, then quotient cases, then the hand-written table. It is called both
// to instantiate the suite and by the table check below.
std::vector<RuleCase> AllCases() {
    std::vector<RuleCase> cases = MultiplyCases();
    const std::vector<RuleCase> quotients = QuotientCases();
    cases.insert(cases.end(), quotients.begin(), quotients.end());
    cases.insert(cases.end(), std::begin(kCases), std::end(kCases));
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Peephole, RuleTest, testing::ValuesIn(AllCases()));

// Each rule must have at least one case in AllCases() that fires and one that does not. A case
// named after no rule goes unchecked here.
TEST(RuleTable, EveryRuleHasACaseThatFiresAndOneThatStops) {
    for (const PeepholeRule& rule : PeepholeRules()) {
        std::set<bool> seen;
        for (const RuleCase& c : AllCases())
            if (c.rule == rule.Name) seen.insert(c.fires);
        // The set can hold only true and false, so a size of 2 means both were seen.
        EXPECT_EQ(seen.size(), 2u) << rule.Name;
    }
}

// A rule may leave the size unchanged but must save T-states, and it may never add bytes.
TEST(RuleTable, EveryRuleSavesTime) {
    for (const PeepholeRule& rule : PeepholeRules()) {
        EXPECT_GT(rule.SavedTStates, 0) << rule.Name;
        EXPECT_GE(rule.SavedBytes, 0) << rule.Name;
    }
}

// "operand into BC" needs HL dead, but "push hl" reads it further on than a rewrite looks
// back; once "push pop" drops that read, a later pass finds the first rule free to fire.
TEST(Peephole, ARewriteFarOnFreesARegisterForALaterPass) {
    // The twelve stores read only DE, which both the original setup and ex de,hl with ld bc leave
    // holding the pushed value. So only their number, which puts the later push hl out of reach,
    // matters.
    std::vector<std::string> stores(12, "ld (_X),de");
    std::vector<std::string> before = {"push hl", "ld hl,(_A)", "ld b,h", "ld c,l", "pop de"};
    before.insert(before.end(), stores.begin(), stores.end());
    // push hl then pop hl is what push pop removes. ld hl,(_C) then overwrites HL, leaving HL dead
    // after the stores.
    before.insert(before.end(), {"push hl", "pop hl", "ld hl,(_C)"});
    std::vector<std::string> after = {"ex de,hl", "ld bc,(_A)"};
    after.insert(after.end(), stores.begin(), stores.end());
    after.push_back("ld hl,(_C)");
    std::vector<AsmLine> lines = ToLines(before);
    std::vector<std::string> fired;
    RunPeephole(lines, true, &fired);
    EXPECT_EQ(Texts(lines), Texts(ToLines(after)));
    // push pop must fire first. Only on the pass after it does operand into BC fire.
    EXPECT_EQ(fired, (std::vector<std::string>{"push pop", "operand into BC"}));
}

// The second argument of ParseAsmLine marks pop hl as a barrier, so the pair that push pop would
// otherwise delete must survive.
TEST(Peephole, BarrierLinesAreNeverRewritten) {
    std::vector<AsmLine> lines = {ParseAsmLine("      push  hl"), ParseAsmLine("      pop   hl", true)};
    RunPeephole(lines, true);
    // Only the count is checked: both lines must still be there.
    EXPECT_EQ(lines.size(), 2u);
}

}  // namespace
}  // namespace velmar
