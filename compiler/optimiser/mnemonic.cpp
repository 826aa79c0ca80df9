/*
 * Maps a mnemonic's text to its MnemonicId. Each word of up to four characters is packed into a
 * 32-bit key and found by binary search in a table of every named mnemonic, sorted by key and
 * built once on the first call. Empty, longer or unlisted words give MnemonicId::None.
 */
#include "compiler/optimiser/mnemonic.h"

#include <algorithm>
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

// Every mnemonic has at most four letters: packed into one number, a lookup compares
// numbers.
constexpr uint32_t Packed(std::string_view word) {
    uint32_t key = 0;
    // Each character shifts the earlier ones up a byte, so "ld" packs as 0x6C64. Four characters
    // fill the 32 bits, which is why longer words are refused first.
    for (char c : word) key = key << 8 | static_cast<uint8_t>(c);
    return key;
}

struct Entry {
    uint32_t Key;
    MnemonicId Id;
    bool operator<(const Entry& other) const { return Key < other.Key; }
};

}  // namespace

MnemonicId MnemonicOf(std::string_view word) {
    static const auto sorted = [] {
        // Index 0, the empty name of None, is left out of the table.
        std::array<Entry, kNames.size() - 1> entries{};
        for (size_t i = 1; i < kNames.size(); ++i)
            entries[i - 1] = {Packed(kNames[i]), static_cast<MnemonicId>(i)};
        // The lower_bound below needs this order by key.
        std::sort(entries.begin(), entries.end());
        return entries;
    }();
    if (word.empty() || word.size() > 4) return MnemonicId::None;
    uint32_t key = Packed(word);
    auto found = std::lower_bound(sorted.begin(), sorted.end(), Entry{key, MnemonicId::None});
    bool known = found != sorted.end() && found->Key == key &&
                 kNames[static_cast<size_t>(found->Id)] == word;  // a NUL byte packs as nothing
    return known ? found->Id : MnemonicId::None;
}

}  // namespace velmar
