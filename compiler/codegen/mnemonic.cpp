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

// Every mnemonic has at most four letters: packed into one number with its length, a lookup
// hashes and compares numbers.
constexpr uint32_t Packed(std::string_view word) {
    uint32_t key = 0;
    for (char c : word) key = key << 8 | static_cast<uint8_t>(c);
    return key;
}

constexpr size_t kSlotBits = 7;  // room for twice the mnemonics

size_t SlotOf(uint32_t key) { return (key * 2654435761u) >> (32 - kSlotBits); }

struct Slot {
    uint32_t Key = 0;
    size_t Length = 0;  // 0: empty
    MnemonicId Id = MnemonicId::None;
};

using Table = std::array<Slot, size_t{1} << kSlotBits>;

Table MakeTable() {
    Table table;
    for (size_t i = 1; i < kNames.size(); ++i) {
        size_t slot = SlotOf(Packed(kNames[i]));
        while (table[slot].Length != 0) slot = (slot + 1) % table.size();
        table[slot] = {Packed(kNames[i]), kNames[i].size(), static_cast<MnemonicId>(i)};
    }
    return table;
}

}  // namespace

MnemonicId MnemonicOf(std::string_view word) {
    static const Table table = MakeTable();
    if (word.empty() || word.size() > 4) return MnemonicId::None;
    uint32_t key = Packed(word);
    for (size_t slot = SlotOf(key); table[slot].Length != 0; slot = (slot + 1) % table.size())
        if (table[slot].Key == key && table[slot].Length == word.size()) return table[slot].Id;
    return MnemonicId::None;
}

std::string_view MnemonicName(MnemonicId mnemonic) { return kNames[static_cast<size_t>(mnemonic)]; }

}  // namespace velmar
