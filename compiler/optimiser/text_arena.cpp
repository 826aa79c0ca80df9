#include "compiler/optimiser/text_arena.h"

#include <algorithm>
#include <cstring>

namespace velmar {

namespace {

constexpr size_t kBlockSize = 64 * 1024;

thread_local TextArena* current = nullptr;

}  // namespace

std::string_view TextArena::Keep(std::string_view text) {
    if (text.empty()) return {};
    if (blocks_.empty() || used_ + text.size() > size_) {
        size_ = std::max(kBlockSize, text.size());
        blocks_.push_back(std::make_unique<char[]>(size_));
        used_ = 0;
    }
    char* kept = blocks_.back().get() + used_;
    std::memcpy(kept, text.data(), text.size());
    used_ += text.size();
    return {kept, text.size()};
}

void TextArena::Clear() {
    if (blocks_.empty()) return;
    blocks_.resize(1);
    size_ = kBlockSize;  // every block holds at least this much
    used_ = 0;
}

TextArena& TextArena::Current() {
    thread_local TextArena lasting;
    return current ? *current : lasting;
}

TextArena::Scope::Scope(TextArena& arena) : outer_(current) { current = &arena; }
TextArena::Scope::~Scope() { current = outer_; }

}  // namespace velmar
