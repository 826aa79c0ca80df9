// The texts of the string literals, in the order they were added. The newest texts wait in
// memory; once they fill kPendingLimit bytes they move to an anonymous temporary file, so
// memory does not grow with the number of literals in a program.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "compiler/reader/byte_files.h"

namespace velmar {

// One pooled literal.
struct TStringConst {
    std::string Text;
    uint16_t Len = 0;
};

class StringConstPool {
public:
    static constexpr size_t kPendingLimit = 1 << 16;
    static constexpr size_t kMaxLength = 255;  // a string's length byte

    explicit StringConstPool(size_t pendingLimit = kPendingLimit) : pendingLimit_(pendingLimit) {}

    void Clear();
    void Add(std::string_view text);  // at most kMaxLength bytes
    int32_t Count() const { return count_; }
    size_t LastLength() const { return lastLength_; }
    // Calls visit(row, literal) for every literal in the order they were added.
    void ForEach(const std::function<void(int32_t, const TStringConst&)>& visit);

private:
    void Spill();

    size_t pendingLimit_;
    std::string pending_;  // a length byte and the text, for each text not yet in the file
    FileHandle spilled_;   // the older texts, in the same form
    int32_t count_ = 0;
    size_t lastLength_ = 0;
};

}  // namespace velmar
