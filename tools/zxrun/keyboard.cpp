#include "tools/zxrun/keyboard.h"

#include <cctype>
#include <optional>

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

KeyStep Press(const KeyMatrix& keys) { return {KeyStep::Kind::kPress, keys, 0}; }

// A number of frames from 1 to 1,000,000 for the form `form`.
int FrameCount(const std::string& number, const std::string& form) {
    const bool digits = !number.empty() && number.size() <= 7 &&
                        number.find_first_not_of("0123456789") == std::string::npos;
    const int frames = digits ? std::stoi(number) : 0;
    if (frames < 1 || frames > 1000000)
        throw std::invalid_argument(form + " needs a number of frames from 1 to 1000000, not '" + number + "'");
    return frames;
}

// A key held by <HOLD ...>: a letter or digit, ENTER, SPACE, CAPS or SYMBOL.
KeyMatrix NamedKey(const std::string& name) {
    if (name == "ENTER") return kEnter;
    if (name == "SPACE") return Key(7, 0);
    if (name == "CAPS") return Key(0, 0);
    if (name == "SYMBOL") return Key(7, 1);
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) return CharacterKey(name[0]);
    throw std::invalid_argument("no key is called '" + name + "'");
}

// "WAIT n", "WAITKEY", or "HOLD Q+P n" (keys held together for n frames); nullopt for
// another name.
std::optional<KeyStep> NamedStep(const std::string& name) {
    if (name == "WAITKEY") return KeyStep{KeyStep::Kind::kWaitForKeyWait, {}, 0};
    const std::string wait = "WAIT ", hold = "HOLD ";
    if (name.compare(0, wait.size(), wait) == 0)
        return KeyStep{KeyStep::Kind::kWait, {}, FrameCount(name.substr(wait.size()), "<WAIT n>")};
    if (name.compare(0, hold.size(), hold) != 0) return std::nullopt;
    const size_t blank = name.rfind(' ');
    KeyMatrix keys{};
    std::string names = name.substr(hold.size(), blank - hold.size()) + "+";
    for (size_t from = 0, plus; (plus = names.find('+', from)) != std::string::npos; from = plus + 1) {
        KeyMatrix key = NamedKey(names.substr(from, plus - from));
        for (size_t row = 0; row < keys.size(); ++row) keys[row] |= key[row];
    }
    return KeyStep{KeyStep::Kind::kPress, keys, FrameCount(name.substr(blank + 1), "<HOLD keys n>")};
}

}  // namespace

std::vector<KeyStep> ParseKeys(const std::string& text) {
    const std::string enter = "<ENTER>", del = "<DELETE>", symbol = "<SYMBOL+";
    std::vector<KeyStep> steps;
    for (size_t i = 0; i < text.size(); ++i) {
        size_t close = text.find('>', i + 1);
        std::optional<KeyStep> wait =
            text[i] == '<' && close != std::string::npos ? NamedStep(text.substr(i + 1, close - i - 1)) : std::nullopt;
        if (wait) {
            steps.push_back(*wait);
            i = close;
        } else if (StartsWith(text, i, symbol) && text.find('>', i + symbol.size()) != std::string::npos) {
            close = text.find('>', i + symbol.size());
            steps.push_back(Press(SymbolShiftedKey(text.substr(i + symbol.size(), close - i - symbol.size()))));
            i = close;
        } else if (StartsWith(text, i, enter)) {
            steps.push_back(Press(kEnter));
            i += enter.size() - 1;
        } else if (StartsWith(text, i, del)) {
            steps.push_back(Press(kDelete));
            i += del.size() - 1;
        } else {
            steps.push_back(Press(CharacterKey(text[i])));
        }
    }
    return steps;
}

size_t CountKeys(const std::vector<KeyStep>& steps) {
    size_t keys = 0;
    for (const KeyStep& step : steps) keys += step.kind == KeyStep::Kind::kPress;
    return keys;
}

size_t KeyTypist::KeysLeft() const {
    size_t left = 0;
    for (size_t step = done_; step < steps_.size(); ++step) left += steps_[step].kind == KeyStep::Kind::kPress;
    return left;
}

// Begins the steps that need no poll: waits pass their frames, a <WAITKEY> looks for the
// program's next wait for a key; a key is pressed once the program reads the keyboard.
void KeyTypist::Begin(Machine& machine) {
    while (done_ < steps_.size()) {
        const KeyStep& step = steps_[done_];
        if (step.kind == KeyStep::Kind::kWait) {
            ++done_;
            phase_ = Phase::kWaiting;
            framesLeft_ = step.frames;
            return;
        }
        if (step.kind == KeyStep::Kind::kWaitForKeyWait) {
            if (!keyWaitDue_) {
                machine.TakeKeyWait();  // a wait seen before this step is past
                keyWaitDue_ = true;
                return;
            }
            if (!machine.TakeKeyWait()) return;
            keyWaitDue_ = false;
            ++done_;
            continue;
        }
        if (machine.TakeKeyboardPoll()) {
            machine.HoldKeys(step.keys);
            ++done_;
            phase_ = Phase::kHolding;
            framesLeft_ = step.frames > 0 ? step.frames : kHoldFrames;
        }
        return;
    }
}

void KeyTypist::EndOfFrame(Machine& machine) {
    switch (phase_) {
        case Phase::kWaitingForPoll:
            Begin(machine);
            break;
        case Phase::kHolding:
            if (--framesLeft_ == 0) {
                machine.HoldKeys(KeyMatrix{});
                phase_ = Phase::kReleasing;
                framesLeft_ = kReleaseFrames;
            }
            break;
        case Phase::kReleasing:
        case Phase::kWaiting:
            if (--framesLeft_ == 0) {
                machine.TakeKeyboardPoll();  // the next key waits for a poll after the pause
                phase_ = Phase::kWaitingForPoll;
            }
            break;
    }
}

}  // namespace zxrun
