// Typing on the Spectrum's keyboard: which keys make a character, and a typist that presses
// them one after another, each only once the program is polling the keyboard.
#pragma once

#include "tools/zxrun/machine.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace zxrun {

// A text of keys: characters for themselves, "<ENTER>" and "<DELETE>" for those keys,
// "<SYMBOL+Q>" (a letter or digit, ENTER or SPACE) for a key with symbol shift.
// Throws std::invalid_argument naming a character that no key types.
std::vector<KeyMatrix> ParseKeys(const std::string& text);

class KeyTypist {
public:
    explicit KeyTypist(std::vector<KeyMatrix> keys) : keys_(std::move(keys)) {}

    // Types these keys after the others.
    void Add(const std::vector<KeyMatrix>& keys) { keys_.insert(keys_.end(), keys.begin(), keys.end()); }
    // Called at the end of every frame: presses, holds and releases the keys.
    void EndOfFrame(Machine& machine);
    size_t KeysLeft() const { return keys_.size() - typed_; }

private:
    enum class Phase { kWaitingForPoll, kHolding, kReleasing };

    std::vector<KeyMatrix> keys_;
    size_t typed_ = 0;
    Phase phase_ = Phase::kWaitingForPoll;
    int framesLeft_ = 0;
};

}  // namespace zxrun
