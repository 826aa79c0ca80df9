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
        : lines_(std::move(lines)), order_(lines_.size()) {
        std::iota(order_.begin(), order_.end(), 0);
    }

    size_t size() const { return order_.size(); }
    const AsmLine& operator[](size_t at) const { return lines_[order_[at]]; }

    // Lines [at, at + count) become `replacement`.
    void Replace(size_t at, size_t count, std::vector<AsmLine>&& replacement) {
        std::vector<uint32_t> added(replacement.size());
        std::iota(added.begin(), added.end(), static_cast<uint32_t>(lines_.size()));
        for (AsmLine& line : replacement) lines_.push_back(std::move(line));
        order_.erase(order_.begin() + at, order_.begin() + at + count);
        order_.insert(order_.begin() + at, added.begin(), added.end());
    }

    // The lines in their order; the replaced ones are dropped.
    std::vector<AsmLine> Release() && {
        std::vector<AsmLine> ordered;
        ordered.reserve(order_.size());
        for (uint32_t at : order_) ordered.push_back(std::move(lines_[at]));
        return ordered;
    }

private:
    std::vector<AsmLine> lines_;
    std::vector<uint32_t> order_;
};

}  // namespace velmar
