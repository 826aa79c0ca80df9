#include "compiler/optimiser/peephole_rules.h"

#include "compiler/optimiser/rule_conditions.h"

namespace velmar {

// Tried in this order at every line, so a rule listed earlier wins over a more general one
// below it. A rule never matches a label or a barrier line, so a label between two lines
// stops every rule that spans them. Savings are for the Z80's fastest case; the rows that
// replace a call of mul or div count the routine at its least, 200 T-states.
namespace {

// (X / #1) % 2 compared with the constant that `against` loads, then `jump`: div by #1,
// div by 2 for the remainder, the comparison.
PeepholeRule BitTestOfQuotient(const char* name, const char* against, const char* jump,
                               void (*expand)(const RuleVariables&, std::vector<AsmLine>&)) {
    return {name,
            {"push hl", "ld hl,#1", "ld b,h", "ld c,l", "pop de", "call div", "push hl", "ld hl,2", "ld b,h",
             "ld c,l", "pop de", "call div", "ex de,hl", "push hl", against, "pop de", "and a", "sbc hl,de", jump},
            {}, kRegA | kFlags | kRegBC | kRegDE | kRegHL, 600, 27, WordPowerOfTwo, expand};
}

}  // namespace

const std::vector<PeepholeRule>& PeepholeRules() {
    static const std::vector<PeepholeRule> rules = {
        {"multiply by a constant", {"push hl", "ld hl,#1", "ld b,h", "ld c,l", "pop de", "call mul"},
         {}, kRegA | kFlags | kRegBC | kRegDE, 146, 0, ShortProductOfCall, ProductByShifts},
        // A quotient by a power of two taken modulo 2 and compared with 0 or 1: one bit of
        // the dividend. X = 0 jumps away when X is not 0 (the bit set), X = 1 when it is.
        BitTestOfQuotient("bit test of quotient", "ld hl,0", "jp nz,%2", BitTestJumpNz),
        BitTestOfQuotient("bit test of quotient, not", "ld hl,0", "jp z,%2", BitTestJumpZ),
        BitTestOfQuotient("bit test of quotient against 1", "ld hl,1", "jp nz,%2", BitTestJumpZ),
        BitTestOfQuotient("bit test of quotient against 1, not", "ld hl,1", "jp z,%2", BitTestJumpNz),
        // Constant divisors that are powers of two: div (DE / BC: HL the quotient, DE the
        // remainder) becomes shifts or a mask. A remainder rule comes first, as the
        // quotient's lines begin it.
        {"remainder by power of two", {"push hl", "ld hl,#1", "ld b,h", "ld c,l", "pop de", "call div", "ex de,hl"},
         {"ld a,l", "and lo(#1-1)", "ld l,a", "ld h,0"}, kRegA | kFlags | kRegBC | kRegDE, 238, 5,
         BytePowerOfTwo},
        {"remainder by 256", {"push hl", "ld hl,256", "ld b,h", "ld c,l", "pop de", "call div", "ex de,hl"},
         {"ld h,0"}, kRegA | kFlags | kRegBC | kRegDE, 253, 9},
        {"remainder by high power of two", {"push hl", "ld hl,#1", "ld b,h", "ld c,l", "pop de", "call div", "ex de,hl"},
         {"ld a,h", "and hi(#1-1)", "ld h,a"}, kRegA | kFlags | kRegBC | kRegDE, 245, 7, HighPowerOfTwo},
        // No more bytes than the call's lines, but for 8 and 16, which take two and one more.
        {"divide by power of two", {"push hl", "ld hl,#1", "ld b,h", "ld c,l", "pop de", "call div"},
         {}, kRegA | kFlags | kRegBC | kRegDE, 184, 0, WordPowerOfTwo, QuotientByShifts},
        // Constant multipliers, and the row offset of a two-dimensional element (the index
        // times the row's size): shifts and adds, while they take no more bytes than the call.
        {"row offset", {"ld de,#1", "ld b,h", "ld c,l", "call mul"},
         {}, kRegA | kFlags | kRegBC | kRegDE, 147, 0, ShortProductOfRow, ProductByShifts},
        {"constant times operand", {"ld hl,#1", "ex de,hl", "ld bc,%2", "call mul"},
         {}, kRegA | kFlags | kRegBC | kRegDE, 147, 0, ShortProductOfRow, OperandTimesConstant},
        // A right operand of mul or div loaded straight into BC; the left one stays in DE.
        {"operand into BC", {"push hl", "ld hl,%1", "ld b,h", "ld c,l", "pop de"},
         {"ex de,hl", "ld bc,%1"}, kRegHL, 25, 3},
        // A constant or a variable added: DE takes it directly, without the stack.
        {"add constant", {"push hl", "ld hl,#1", "pop de", "add hl,de"},
         {"ld de,#1", "add hl,de"}, kRegDE, 21, 2},
        {"add variable", {"push hl", "ld hl,(%1)", "pop de", "add hl,de"},
         {"ld de,(%1)", "add hl,de"}, kRegDE, 17, 1},
        {"subtract operand", {"push hl", "ld hl,%1", "pop de", "ex de,hl", "and a", "sbc hl,de"},
         {"ld de,%1", "and a", "sbc hl,de"}, 0, 21, 2},
        // Equality decides on the zero flag alone, whichever way round the difference is taken.
        {"equal constant", {"push hl", "ld hl,#1", "pop de", "and a", "sbc hl,de", "jp nz,%2"},
         {"ld de,#1", "and a", "sbc hl,de", "jp nz,%2"}, kRegDE | kRegHL | kFlags, 21, 2},
        {"unequal constant", {"push hl", "ld hl,#1", "pop de", "and a", "sbc hl,de", "jp z,%2"},
         {"ld de,#1", "and a", "sbc hl,de", "jp z,%2"}, kRegDE | kRegHL | kFlags, 21, 2},
        // 0 - X borrows unless X is 0: test X itself for zero.
        {"zero test", {"ex de,hl", "ld hl,0", "and a", "sbc hl,de", "jp nc,%1"},
         {"ld a,h", "or l", "jp z,%1"}, kRegA | kFlags | kRegDE | kRegHL, 25, 5},
        {"nonzero test", {"ex de,hl", "ld hl,0", "and a", "sbc hl,de", "jp c,%1"},
         {"ld a,h", "or l", "jp nz,%1"}, kRegA | kFlags | kRegDE | kRegHL, 25, 5},
        // A word compared with 0 for equality: HL keeps its value, as sbc hl,de with DE 0 does.
        {"equal zero", {"ld de,0", "and a", "sbc hl,de", "jp nz,%1"},
         {"ld a,h", "or l", "jp nz,%1"}, kRegA | kRegDE | kFlags, 21, 4},
        {"unequal zero", {"ld de,0", "and a", "sbc hl,de", "jp z,%1"},
         {"ld a,h", "or l", "jp z,%1"}, kRegA | kRegDE | kFlags, 21, 4},
        // A masked low byte tested for zero: A and the zero flag are already the word's.
        {"masked byte test", {"and #1", "ld l,a", "ld h,0", "ld a,h", "or l"}, {"and #1"},
         kRegHL | kFlagsOther, 19, 5},
        // A byte widened to HL only to be tested for zero: A already holds it.
        {"byte zero test", {"ld l,a", "ld h,0", "ld a,h", "or l"}, {"or a"}, kRegHL, 15, 4},
        {"byte zero test, word kept", {"ld l,a", "ld h,0", "ld a,h", "or l"}, {"ld l,a", "ld h,0", "or a"},
         0, 4, 1},
        {"masked high byte test", {"and #1", "ld h,a", "ld a,h", "or l"}, {"and #1", "or l"},
         kRegH, 8, 2},
        // A word compared with 1 for equality: HL ends as it would, one less.
        {"equal one", {"ld de,1", "and a", "sbc hl,de", "jp nz,%1"},
         {"dec hl", "ld a,h", "or l", "jp nz,%1"}, kRegA | kRegDE | kFlags, 15, 3},
        {"unequal one", {"ld de,1", "and a", "sbc hl,de", "jp z,%1"},
         {"dec hl", "ld a,h", "or l", "jp z,%1"}, kRegA | kRegDE | kFlags, 15, 3},
        // A byte element compared with a constant that fits a byte: H is 0, so the word
        // difference is zero exactly when the byte equals the constant.
        {"byte equals constant",
         {"ld l,(hl)", "ld h,0", "ld de,#1", "and a", "sbc hl,de", "jp nz,%2"},
         {"ld a,(hl)", "cp #1", "jp nz,%2"}, kRegA | kRegDE | kRegHL | kFlags, 29, 6, ByteConstant},
        {"byte differs from constant",
         {"ld l,(hl)", "ld h,0", "ld de,#1", "and a", "sbc hl,de", "jp z,%2"},
         {"ld a,(hl)", "cp #1", "jp z,%2"}, kRegA | kRegDE | kRegHL | kFlags, 29, 6, ByteConstant},
        {"store constant byte", {"ex de,hl", "ld hl,#1", "ld a,l", "ld (de),a"}, {"ld (hl),#1"},
         kRegA | kRegDE | kRegHL, 15, 4, ByteConstant},
        // A variable plus a word element: the variable is loaded after the element, not
        // kept on the stack meanwhile; the element's address arithmetic writes no memory.
        {"variable plus element",
         {"ld hl,(%1)", "push hl", "ld hl,(%2)", "add hl,hl", "ld de,#3", "add hl,de",
          "ld e,(hl)", "inc hl", "ld d,(hl)", "pop hl", "add hl,de"},
         {"ld hl,(%2)", "add hl,hl", "ld de,#3", "add hl,de", "ld e,(hl)", "inc hl",
          "ld d,(hl)", "ld hl,(%1)", "add hl,de"}, 0, 21, 2},
        // X above a constant: the constant minus X borrows, taken byte by byte from HL,
        // which keeps X.
        {"above constant", {"ex de,hl", "ld hl,#1", "and a", "sbc hl,de", "jp c,%2"},
         {"ld a,lo(#1)", "sub l", "ld a,hi(#1)", "sbc a,h", "jp c,%2"},
         kRegA | kRegDE | kRegHL | kFlags, 11, 1, WordConstant},
        {"not above constant", {"ex de,hl", "ld hl,#1", "and a", "sbc hl,de", "jp nc,%2"},
         {"ld a,lo(#1)", "sub l", "ld a,hi(#1)", "sbc a,h", "jp nc,%2"},
         kRegA | kRegDE | kRegHL | kFlags, 11, 1, WordConstant},
        // The general case: the left operand goes to DE by exchange instead of the stack.
        {"left operand to DE", {"push hl", "ld hl,%1", "pop de"}, {"ex de,hl", "ld hl,%1"}, 0,
         17, 1},
        // A word element's column after its row offset; add hl,hl leaves DE alone.
        {"left operand to DE, doubled", {"push hl", "ld hl,%1", "add hl,hl", "pop de"},
         {"ex de,hl", "ld hl,%1", "add hl,hl"}, 0, 17, 1},
        {"left operand to DE, byte", {"push hl", "ld a,%1", "ld l,a", "ld h,0", "pop de"},
         {"ex de,hl", "ld a,%1", "ld l,a", "ld h,0"}, 0, 17, 1},
        // A word just read through HL into DE, moved to BC from DE itself.
        {"loaded word into BC", {"ex de,hl", "ld b,h", "ld c,l"}, {"ld b,d", "ld c,e"},
         kRegDE | kRegHL, 4, 1},
        {"stored operand to DE", {"ex de,hl", "ld hl,%1", "ex de,hl"}, {"ld de,%1"}, 0, 4, 1},
        {"constant to DE", {"ld hl,#1", "ex de,hl", "ld hl,%2"}, {"ld de,#1", "ld hl,%2"}, 0,
         4, 1},
        // Copies that a FOR counter kept in BC leaves behind, and a copy only to be added.
        {"base plus counter", {"ld h,b", "ld l,c", "ld de,#1", "add hl,de"},
         {"ld hl,#1", "add hl,bc"}, kRegDE, 8, 2},
        {"store counter", {"ld d,b", "ld e,c", "ld (hl),e", "inc hl", "ld (hl),d"},
         {"ld (hl),c", "inc hl", "ld (hl),b"}, kRegDE, 8, 2},
        {"double by copy", {"ld d,h", "ld e,l", "add hl,de"}, {"add hl,hl"}, kRegDE, 8, 2},
        {"push pop", {"push hl", "pop hl"}, {}, 0, 21, 2},
        // HL takes the popped word and DE keeps its own either way.
        {"pop into HL", {"ex de,hl", "pop de", "ex de,hl"}, {"pop hl"}, 0, 8, 2},
        {"add popped operand", {"ex de,hl", "pop de", "add hl,de"}, {"pop hl", "add hl,de"}, kRegDE,
         4, 1},
        {"double exchange", {"ex de,hl", "ex de,hl"}, {}, 0, 8, 2},
        {"increment", {"ld de,1", "add hl,de"}, {"inc hl"}, kRegDE | kFlags, 15, 3},
        {"increment by 2", {"ld de,2", "add hl,de"}, {"inc hl", "inc hl"}, kRegDE | kFlags, 9, 2},
        {"decrement", {"ld de,1", "and a", "sbc hl,de"}, {"dec hl"}, kRegDE | kFlags, 23, 5},
        {"double", {"sla l", "rl h"}, {"add hl,hl"}, kFlags, 5, 3},
        // The index's "dec hl" folds into the element base: base-2 for words, base-1 for bytes.
        {"word index base", {"dec hl", "add hl,hl", "pop de", "add hl,de", "ld de,#1", "add hl,de"},
         {"add hl,hl", "pop de", "add hl,de", "ld de,#1-2", "add hl,de"}, kRegDE | kFlags, 6, 1},
        {"byte index base", {"dec hl", "pop de", "add hl,de", "ld de,#1", "add hl,de"},
         {"pop de", "add hl,de", "ld de,#1-1", "add hl,de"}, kRegDE | kFlags, 6, 1},
        // An index written I - 1 or I + 1 of a one-dimensional element folds the same way.
        {"word index less one", {"dec hl", "add hl,hl", "ld de,#1", "add hl,de"},
         {"add hl,hl", "ld de,#1-2", "add hl,de"}, kRegDE | kFlags, 6, 1},
        {"word index plus one", {"inc hl", "add hl,hl", "ld de,#1", "add hl,de"},
         {"add hl,hl", "ld de,#1+2", "add hl,de"}, kRegDE | kFlags, 6, 1},
        {"byte index less one", {"dec hl", "ld de,#1", "add hl,de"},
         {"ld de,#1-1", "add hl,de"}, kRegDE | kFlags, 6, 1},
        {"byte index plus one", {"inc hl", "ld de,#1", "add hl,de"},
         {"ld de,#1+1", "add hl,de"}, kRegDE | kFlags, 6, 1},
        {"reload after store", {"ld (%1),hl", "ld hl,(%1)"}, {"ld (%1),hl"}, 0, 16, 3, VariableCell},
        {"reload byte after store", {"ld (%1),a", "ld a,(%1)"}, {"ld (%1),a"}, 0, 13, 3, VariableCell},
        // An element at a constant index: its address is a constant too.
        {"constant byte index", {"ld hl,#1", "ld de,#2", "add hl,de"}, {"ld hl,#2+#1"},
         kRegDE | kFlags, 21, 4},
        {"constant word index", {"ld hl,#1", "add hl,hl", "ld de,#2", "add hl,de"}, {"ld hl,#2+#1*2"},
         kRegDE | kFlags, 32, 5, WordConstant},
        // The high byte of a word masked: L took it only to hand it to A.
        {"masked high byte", {"ld l,h", "ld h,0", "ld a,l", "and #1", "ld l,a", "ld h,0"},
         {"ld a,h", "and #1", "ld l,a", "ld h,0"}, 0, 11, 3},
        // A FOR loop from one constant to another that is not below it runs at least once.
        {"constant range entry",
         {"ld hl,#1", "ld (%3),hl", "ld hl,#2", "ld (%4),hl", "ld hl,(%3)", "ex de,hl",
          "ld hl,(%4)", "and a", "sbc hl,de", "jp c,%5"},
         {"ld hl,#1", "ld (%3),hl", "ld hl,#2", "ld (%4),hl"}, kRegDE | kRegHL | kFlags, 65, 13,
         ConstantRangeRuns},
    };
    return rules;
}

}  // namespace velmar
