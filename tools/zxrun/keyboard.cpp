#include "tools/zxrun/keyboard.h"

#include <cctype>

namespace zxrun {

namespace {

// The ROM's keyboard scan registers a key on the first frame it sees it; a key let go is
// forgotten only after five frames, so a repeated key needs the longer pause.
constexpr int kHoldFrames = 3;
constexpr int kReleaseFrames = 6;

// The five keys of each half-row, bit 0 first; '\1' marks a key that types no character.
constexpr const char* kPlainKeys[8] = {"\1ZXCV", "ASDFG", "QWERT", "12345",
                                       "09876", "POIUY", "\1LKJH", " \1MNB"};
// The same keys with symbol shift.
constexpr const char* kSymbolKeys[8] = {"\1:\1?/", "\1\1\1\1\1", "\1\1\1<>", "!@#$%",
                                        "_)('&", "\";\1\1\1", "\1=+-^", "\1\1.,*"};

KeyMatrix Key(int row, int bit) {
    KeyMatrix keys{};
    keys[row] = 1 << bit;
    return keys;
}

KeyMatrix CapsShifted(KeyMatrix keys) {
    keys[0] |= 1;
    return keys;
}

KeyMatrix SymbolShifted(KeyMatrix keys) {
    keys[7] |= 2;
    return keys;
}

const KeyMatrix kEnter = Key(6, 0);
const KeyMatrix kDelete = CapsShifted(Key(4, 0));

KeyMatrix CharacterKey(char c) {
    char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    bool printable = c >= ' ' && c <= '~';
    for (int row = 0; printable && row < 8; ++row)
        for (int bit = 0; bit < 5; ++bit) {
            if (kPlainKeys[row][bit] == upper) return Key(row, bit);
            if (kSymbolKeys[row][bit] == c) return SymbolShifted(Key(row, bit));
        }
    throw std::invalid_argument(std::string("no key types the character '") + c + "'");
}

bool StartsWith(const std::string& text, size_t at, const std::string& word) {
    return text.compare(at, word.size(), word) == 0;
}

// "ENTER", "SPACE" or a letter or digit, pressed together with symbol shift.
KeyMatrix SymbolShiftedKey(const std::string& name) {
    if (name == "ENTER") return SymbolShifted(kEnter);
    if (name == "SPACE") return SymbolShifted(Key(7, 0));
    for (int row = 0; name.size() == 1 && row < 8; ++row)
        for (int bit = 0; bit < 5; ++bit)
            if (kPlainKeys[row][bit] == name[0] && std::isalnum(static_cast<unsigned char>(name[0])))
                return SymbolShifted(Key(row, bit));
    throw std::invalid_argument("no key is called '" + name + "'");
}

}  // namespace

std::vector<KeyMatrix> ParseKeys(const std::string& text) {
    const std::string enter = "<ENTER>", del = "<DELETE>", symbol = "<SYMBOL+";
    std::vector<KeyMatrix> keys;
    for (size_t i = 0; i < text.size(); ++i) {
        size_t close = text.find('>', i + symbol.size());
        if (StartsWith(text, i, symbol) && close != std::string::npos) {
            keys.push_back(SymbolShiftedKey(text.substr(i + symbol.size(), close - i - symbol.size())));
            i = close;
        } else if (StartsWith(text, i, enter)) {
            keys.push_back(kEnter);
            i += enter.size() - 1;
        } else if (StartsWith(text, i, del)) {
            keys.push_back(kDelete);
            i += del.size() - 1;
        } else {
            keys.push_back(CharacterKey(text[i]));
        }
    }
    return keys;
}

void KeyTypist::EndOfFrame(Machine& machine) {
    switch (phase_) {
        case Phase::kWaitingForPoll:
            if (typed_ < keys_.size() && machine.TakeKeyboardPoll()) {
                machine.HoldKeys(keys_[typed_++]);
                phase_ = Phase::kHolding;
                framesLeft_ = kHoldFrames;
            }
            break;
        case Phase::kHolding:
            if (--framesLeft_ == 0) {
                machine.HoldKeys(KeyMatrix{});
                phase_ = Phase::kReleasing;
                framesLeft_ = kReleaseFrames;
            }
            break;
        case Phase::kReleasing:
            if (--framesLeft_ == 0) {
                machine.TakeKeyboardPoll();  // the next key waits for a poll after the pause
                phase_ = Phase::kWaitingForPoll;
            }
            break;
    }
}

}  // namespace zxrun
