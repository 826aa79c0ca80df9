// The lines of a run while the peephole rules rewrite it. The lines stay where they are and
// a list of their numbers gives their order, so a rewrite in the middle of a run moves a few
// numbers, not the lines behind it.
#pragma once

#include <cstdint>
#include <numeric>
#include <utility>
#include <vector>

#include "compiler/optimiser/asm_line.h"

namespace velmar {

class RunLines {
public:
    explicit RunLines(std::vector<AsmLine>&& lines)
        : given_(std::move(lines)), givenCount_(given_.size()), order_(givenCount_) {
        std::iota(order_.begin(), order_.end(), 0);
    }

    size_t size() const { return order_.size(); }
    const AsmLine& operator[](size_t at) const {
        uint32_t line = order_[at];
        return line < givenCount_ ? given_[line] : written_[line - givenCount_];
    }

    // Lines [at, at + count) become `replacement`, whose lines are moved here.
    void Replace(size_t at, size_t count, std::vector<AsmLine>& replacement) {
        auto first = order_.erase(order_.begin() + at, order_.begin() + at + count);
        first = order_.insert(first, replacement.size(), 0);
        std::iota(first, first + replacement.size(),
                  static_cast<uint32_t>(givenCount_ + written_.size()));
        for (AsmLine& line : replacement) written_.push_back(std::move(line));
        replaced_ = true;
    }

    // The lines in their order, in a buffer as large as the one given; the replaced ones are
    // dropped.
    std::vector<AsmLine> Release() && {
        if (!replaced_) return std::move(given_);
        std::vector<AsmLine> ordered;
        ordered.reserve(given_.capacity());
        for (uint32_t line : order_)
            ordered.push_back(
                std::move(line < givenCount_ ? given_[line] : written_[line - givenCount_]));
        return ordered;
    }

private:
    std::vector<AsmLine> given_;
    size_t givenCount_;
    std::vector<AsmLine> written_;  // by the rules, after the given lines in numbering
    std::vector<uint32_t> order_;
    bool replaced_ = false;
};

}  // namespace velmar
