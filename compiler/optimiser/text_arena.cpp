/*
 * Hands out character room from a list of blocks, filling the last block front to back; Keep
 * copies a text into that room, and Clear rewinds to the first block.
 */
#include "compiler/optimiser/text_arena.h"

#include <algorithm>
#include <cstring>

namespace velmar {

namespace {

constexpr size_t kBlockSize = 64 * 1024;

}  // namespace

std::string_view TextArena::Keep(std::string_view text) {
    if (text.empty()) return {};
    char* kept = Allocate(text.size());
    std::memcpy(kept, text.data(), text.size());
    return {kept, text.size()};
}

char* TextArena::Allocate(size_t size) {
    if (blocks_.empty() || used_ + size > size_) {
        // A text too long for a standard block gets a block of its own size; what is left in the
        // previous block is never used.
        size_ = std::max(kBlockSize, size);
        blocks_.push_back(std::make_unique<char[]>(size_));
        used_ = 0;
    }
    char* room = blocks_.back().get() + used_;
    used_ += size;
    return room;
}

void TextArena::Clear() {
    if (blocks_.empty()) return;
    blocks_.resize(1);
    size_ = kBlockSize;  // every block holds at least this much
    used_ = 0;
}

TextArena& TextArena::Lasting() {
    thread_local TextArena lasting;
    return lasting;
}

}  // namespace velmar
