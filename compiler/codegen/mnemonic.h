// The Z80's mnemonics as small numbers: the optimiser compares and indexes lines by them,
// which is much cheaper than comparing their texts.
#pragma once

#include <cstdint>
#include <string_view>

namespace velmar {

enum class MnemonicId : uint8_t {
    None,  // no instruction, or a word that is not a Z80 mnemonic in lower case
    Adc, Add, And, Bit, Call, Ccf, Cp, Cpd, Cpdr, Cpi, Cpir, Cpl, Daa, Dec, Di, Djnz, Ei, Ex,
    Exx, Halt, Im, In, Inc, Ind, Indr, Ini, Inir, Jp, Jr, Ld, Ldd, Lddr, Ldi, Ldir, Neg, Nop,
    Or, Otdr, Otir, Out, Outd, Outi, Pop, Push, Res, Ret, Reti, Retn, Rl, Rla, Rlc, Rlca, Rld,
    Rr, Rra, Rrc, Rrca, Rrd, Rst, Sbc, Scf, Set, Sla, Sll, Sra, Srl, Sub, Xor,
    Count
};

MnemonicId MnemonicOf(std::string_view word);
std::string_view MnemonicName(MnemonicId mnemonic);  // "" for None

}  // namespace velmar
