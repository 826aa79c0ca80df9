#include <gtest/gtest.h>

#include <string>

#include "compiler/optimiser/asm_line.h"

namespace velmar {
namespace {

struct ParseCase {
    std::string text;
    LineKind kind;
    MnemonicId mnemonic;
    std::string operands;  // a label's name, or the whole text of a line kept as written
    bool barrier;
};

// The generator's layout splits into mnemonic and operands; anything else (a word that is
// not a lower-case Z80 mnemonic, blanks inside the operands, another indent) is kept as
// written, as a barrier the rules never cross.
const ParseCase kParseCases[] = {
    {"      ld    hl,(_I)", LineKind::Instruction, MnemonicId::Ld, "hl,(_I)", false},
    {"      ld     a,31", LineKind::Instruction, MnemonicId::Ld, "a,31", false},
    {"      ldir", LineKind::Instruction, MnemonicId::Ldir, "", false},
    {"      ret   ", LineKind::Instruction, MnemonicId::Ret, "", false},
    {"      jr    nz,$+9", LineKind::Instruction, MnemonicId::Jr, "nz,$+9", true},
    {"      cp    5", LineKind::Instruction, MnemonicId::Cp, "5", false},
    {"\tld hl , ( _I )\r", LineKind::Other, MnemonicId::None, "\tld hl , ( _I )\r", true},
    {"      LD    hl,0", LineKind::Other, MnemonicId::None, "      LD    hl,0", true},
    {"      defb  1,2", LineKind::Other, MnemonicId::None, "      defb  1,2", true},
    {"      ldirx", LineKind::Other, MnemonicId::None, "      ldirx", true},
    {"       ld   a,b", LineKind::Other, MnemonicId::None, "       ld   a,b", true},
    {std::string("      \0ld  a,b", 14), LineKind::Other, MnemonicId::None,
     std::string("      \0ld  a,b", 14), true},
    {"L12", LineKind::Label, MnemonicId::None, "L12", false},
    {"      ; a comment", LineKind::Other, MnemonicId::None, "      ; a comment", false},
    {"", LineKind::Other, MnemonicId::None, "", false},
};

TEST(AsmLine, SplitsMnemonicAndOperandsAndGivesTheTextBack) {
    for (const ParseCase& c : kParseCases) {
        AsmLine line = ParseAsmLine(c.text);
        EXPECT_EQ(TextOf(line), c.text);
        EXPECT_EQ(line.Kind, c.kind) << c.text;
        EXPECT_EQ(line.Mnemonic, c.mnemonic) << c.text;
        EXPECT_EQ(line.Operands(), c.operands) << c.text;
        EXPECT_EQ(line.Barrier, c.barrier) << c.text;
    }
}

TEST(AsmLine, MakesTheGeneratorsLayout) {
    EXPECT_EQ(TextOf(MakeInstruction("ld", "hl,(_I)")), "      ld    hl,(_I)");
    EXPECT_EQ(TextOf(MakeInstruction("ret", "")), "      ret");
    EXPECT_EQ(TextOf(MakeInstruction("call", "convert_16bit_to_string")),
              "      call  convert_16bit_to_string");
    EXPECT_EQ(MakeInstruction("ld", "hl,(_I)").Mnemonic, MnemonicId::Ld);
}

}  // namespace
}  // namespace velmar
