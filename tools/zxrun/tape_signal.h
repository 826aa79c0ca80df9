// What a tape recorder plays into the Spectrum's EAR socket from a .tap image, with the
// timings of the ROM's SAVE: for each block a pilot tone (8063 pulses before a header, 3223
// before data) of 2168 T-states a pulse, sync pulses of 667 and 735, two pulses of 855 for a
// 0 bit and of 1710 for a 1 bit (the most significant bit first), then a second of silence.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zxrun {

class TapeSignal {
public:
    // Throws std::runtime_error when the image is empty or ends inside a block.
    explicit TapeSignal(const std::string& image);

    // The level at a T-state counted from the start of playing; the T-states asked for must
    // never decrease.
    bool Level(uint64_t tState);
    // The T-states until the silence after the last block has ended.
    uint64_t Length() const { return length_; }

private:
    void AddPulses(int count, uint32_t tStates);
    void AddBlock(const std::string& block);

    std::vector<uint64_t> edges_;  // the T-states at which the level changes
    uint64_t length_ = 0;
    size_t passed_ = 0;            // edges before the last T-state asked for
};

}  // namespace zxrun
