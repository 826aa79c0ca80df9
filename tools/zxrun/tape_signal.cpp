/*
 * Builds the EAR signal of a .tap image as a list of edge times: each pulse adds its length to the
 * running total and records that total as the T-state where the level flips. Level walks a cursor
 * forward over the list, so the level is the parity of the edges passed.
 */
#include "tools/zxrun/tape_signal.h"

#include "tape/tap_image.h"

#include <stdexcept>

namespace zxrun {

namespace {

constexpr uint32_t kPilotPulse = 2168;
constexpr int kHeaderPilotPulses = 8063;
constexpr int kDataPilotPulses = 3223;
constexpr uint32_t kFirstSyncPulse = 667;
constexpr uint32_t kSecondSyncPulse = 735;
constexpr uint32_t kZeroPulse = 855;
constexpr uint32_t kOnePulse = 1710;
constexpr uint32_t kPauseAfterBlock = 3500000;

}  // namespace

TapeSignal::TapeSignal(const std::string& image) {
    std::vector<std::string> blocks = tape::SplitBlocks(image);
    if (blocks.empty()) throw std::runtime_error("the tape holds no block");
    for (const std::string& block : blocks) AddBlock(block);
}

bool TapeSignal::Level(uint64_t tState) {
    while (passed_ < edges_.size() && edges_[passed_] <= tState) ++passed_;
    // Before the first edge the level is low; after an odd number of edges it is high.
    return passed_ % 2 == 1;
}

void TapeSignal::AddPulses(int count, uint32_t tStates) {
    for (int i = 0; i < count; ++i) {
        length_ += tStates;
        edges_.push_back(length_);
    }
}

void TapeSignal::AddBlock(const std::string& block) {
    const bool header = !block.empty() && static_cast<uint8_t>(block[0]) == tape::kHeaderFlag;
    AddPulses(header ? kHeaderPilotPulses : kDataPilotPulses, kPilotPulse);
    AddPulses(1, kFirstSyncPulse);
    AddPulses(1, kSecondSyncPulse);
    for (char byte : block)
        for (int bit = 7; bit >= 0; --bit) AddPulses(2, (byte >> bit & 1) ? kOnePulse : kZeroPulse);
    // The pause lengthens the tape without adding an edge, so the level holds through it.
    length_ += kPauseAfterBlock;
}

}  // namespace zxrun
