#include <gtest/gtest.h>

#include <string>

#include "compiler/optimiser/asm_line.h"

namespace velmar {
namespace {

struct ParseCase {
    std::string text;
    LineKind kind;
    MnemonicId mnemonic;
    std::string operands;
};

// Operands lose their blanks; a word that is not a lower-case Z80 mnemonic stays an
// instruction the rules never match.
const ParseCase kParseCases[] = {
    {"      ld    hl,(_I)", LineKind::Instruction, MnemonicId::Ld, "hl,(_I)"},
    {"\tld hl , ( _I )\r", LineKind::Instruction, MnemonicId::Ld, "hl,(_I)"},
    {"      ldir", LineKind::Instruction, MnemonicId::Ldir, ""},
    {"      cp    5", LineKind::Instruction, MnemonicId::Cp, "5"},
    {"      rrca", LineKind::Instruction, MnemonicId::Rrca, ""},
    {"      LD    hl,0", LineKind::Instruction, MnemonicId::None, "hl,0"},
    {"      defb  1,2", LineKind::Instruction, MnemonicId::None, "1,2"},
    {"      ldirx", LineKind::Instruction, MnemonicId::None, ""},
    {std::string("      \0ld  a,b", 14), LineKind::Instruction, MnemonicId::None, "a,b"},
    {"L12", LineKind::Label, MnemonicId::None, ""},
    {"      ; a comment", LineKind::Other, MnemonicId::None, ""},
    {"", LineKind::Other, MnemonicId::None, ""},
};

TEST(AsmLine, SplitsMnemonicAndOperands) {
    for (const ParseCase& c : kParseCases) {
        AsmLine line = ParseAsmLine(c.text);
        EXPECT_EQ(line.Text, c.text);
        EXPECT_EQ(line.Kind, c.kind) << c.text;
        EXPECT_EQ(line.Mnemonic, c.mnemonic) << c.text;
        EXPECT_EQ(line.Operands, c.operands) << c.text;
    }
}

TEST(AsmLine, MakesTheGeneratorsLayout) {
    EXPECT_EQ(MakeInstruction("ld", "hl,(_I)").Text, "      ld    hl,(_I)");
    EXPECT_EQ(MakeInstruction("ret", "").Text, "      ret");
    EXPECT_EQ(MakeInstruction("ld", "hl,(_I)").Mnemonic, MnemonicId::Ld);
}

}  // namespace
}  // namespace velmar
