// Where the optimiser's lines keep their texts. A line holds views of its text, so it is
// copied and moved as a few plain words; the texts themselves are kept in blocks that the
// optimiser empties whenever it holds no line.
//
// Lines are made by many small passes. Rather than hand each of them the arena, the
// optimiser makes its arena the current one while it works (Scope). Lines made outside any
// scope keep their texts in an arena of the thread's own, which is never emptied: they must
// not outlive the thread.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace velmar {

class TextArena {
public:
    TextArena() = default;
    TextArena(const TextArena&) = delete;
    TextArena& operator=(const TextArena&) = delete;

    // A copy of `text` that stays until Clear.
    std::string_view Keep(std::string_view text);
    // Room for `size` characters, to be written, that stays until Clear.
    char* Allocate(size_t size);
    // Every text kept goes; the first block stays for the texts to come.
    void Clear();

    static TextArena& Current() { return current_ ? *current_ : Lasting(); }

    class Scope {
    public:
        explicit Scope(TextArena& arena) : outer_(current_) { current_ = &arena; }
        ~Scope() { current_ = outer_; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        TextArena* outer_;
    };

private:
    static TextArena& Lasting();
    static inline thread_local TextArena* current_ = nullptr;

    std::vector<std::unique_ptr<char[]>> blocks_;
    size_t used_ = 0;  // in the last block
    size_t size_ = 0;  // of the last block
};

}  // namespace velmar
