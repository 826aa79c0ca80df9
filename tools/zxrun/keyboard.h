// Typing on the Spectrum's keyboard: which keys make a character, and a typist that presses
// them one after another, each only once the program is polling the keyboard.
#pragma once

#include "tools/zxrun/machine.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace zxrun {

// One step of the typing: a key pressed once the program reads the keyboard, frames that
// pass without a key, or a wait until the program waits for a key.
struct KeyStep {
    enum class Kind { kPress, kWait, kWaitForKeyWait };
    Kind kind = Kind::kPress;
    KeyMatrix keys{};  // kPress
    int frames = 0;    // kWait; kPress: the frames it is held, 0 for the usual 3
    bool operator==(const KeyStep& other) const {
        return kind == other.kind && keys == other.keys && frames == other.frames;
    }
};

// A text of keys: characters for themselves, "<ENTER>" and "<DELETE>" for those keys,
// "<SYMBOL+Q>" (a letter or digit, ENTER or SPACE) for a key with symbol shift, "<WAIT n>"
// for n frames without a key, "<WAITKEY>" for a wait until the program waits for a key
// (see key_waits.h), "<HOLD Q+P n>" for keys held together for n frames (a letter or digit,
// ENTER, SPACE, CAPS, SYMBOL). Throws std::invalid_argument naming what no key types.
std::vector<KeyStep> ParseKeys(const std::string& text);

// The keys among the steps.
size_t CountKeys(const std::vector<KeyStep>& steps);

class KeyTypist {
public:
    explicit KeyTypist(std::vector<KeyStep> steps) : steps_(std::move(steps)) {}

    // Types these keys after the others.
    void Add(const std::vector<KeyStep>& steps) { steps_.insert(steps_.end(), steps.begin(), steps.end()); }
    // Called at the end of every frame: presses, holds and releases the keys, lets the frames
    // of a wait pass.
    void EndOfFrame(Machine& machine);
    size_t KeysLeft() const;

private:
    enum class Phase { kWaitingForPoll, kHolding, kReleasing, kWaiting };

    void Begin(Machine& machine);

    std::vector<KeyStep> steps_;
    size_t done_ = 0;  // steps begun
    Phase phase_ = Phase::kWaitingForPoll;
    int framesLeft_ = 0;
    bool keyWaitDue_ = false;  // a <WAITKEY> step waits for the program's next wait for a key
};

}  // namespace zxrun
