#include "compiler/codegen/mnemonic.h"

#include <array>

namespace velmar {

namespace {

// In the order of MnemonicId.
constexpr std::array<std::string_view, static_cast<size_t>(MnemonicId::Count)> kNames = {
    "",     "adc",  "add",  "and",  "bit",  "call", "ccf",  "cp",   "cpd",  "cpdr", "cpi",
    "cpir", "cpl",  "daa",  "dec",  "di",   "djnz", "ei",   "ex",   "exx",  "halt", "im",
    "in",   "inc",  "ind",  "indr", "ini",  "inir", "jp",   "jr",   "ld",   "ldd",  "lddr",
    "ldi",  "ldir", "neg",  "nop",  "or",   "otdr", "otir", "out",  "outd", "outi", "pop",
    "push", "res",  "ret",  "reti", "retn", "rl",   "rla",  "rlc",  "rlca", "rld",  "rr",
    "rra",  "rrc",  "rrca", "rrd",  "rst",  "sbc",  "scf",  "set",  "sla",  "sll",  "sra",
    "srl",  "sub",  "xor",
};

}  // namespace

// A plain search: the catalogue's lines are split once, and the optimiser asks only of the
// lines its passes make.
MnemonicId MnemonicOf(std::string_view word) {
    if (word.empty()) return MnemonicId::None;
    for (size_t i = 1; i < kNames.size(); ++i)
        if (kNames[i] == word) return static_cast<MnemonicId>(i);
    return MnemonicId::None;
}

std::string_view MnemonicName(MnemonicId mnemonic) { return kNames[static_cast<size_t>(mnemonic)]; }

}  // namespace velmar
