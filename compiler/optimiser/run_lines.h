// The lines of a run while the peephole rules rewrite it: those done, in order, then those
// still to try, the next one first. Each line keeps how many lines from it on the rules
// looked at when none matched there (its reach), or 0 while it is still to be tried. A run
// holds at most a few hundred lines: a rewrite replaces lines in place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "compiler/optimiser/asm_line.h"

namespace velmar {

class RunLines {
public:
    explicit RunLines(std::vector<AsmLine>&& lines)
        : lines_(std::move(lines)), reach_(lines_.size(), 0) {}

    size_t Pending() const { return lines_.size() - next_; }
    // The line `ahead` places after the next one, and the mnemonic a rule may match there.
    const AsmLine& Ahead(size_t ahead) const { return lines_[next_ + ahead]; }
    MnemonicId MatchableAhead(size_t ahead) const { return Ahead(ahead).Matchable; }
    bool NextSettled() const { return reach_[next_] != 0; }

    // The next line is done: with `reach` as above, or, when settled, as it stands.
    void Settle(uint8_t reach) {
        reach_[next_] = reach;
        Skip();
    }
    void Skip() { ++next_; }

    // The next `count` lines become `replacement`. The done lines whose reach came into
    // them are tried again, and with them any line still to be tried among the last
    // `longest` done: the rewrite may complete a match that starts there.
    void Replace(size_t count, const std::vector<AsmLine>& replacement, size_t longest) {
        const auto at = static_cast<std::ptrdiff_t>(next_);
        lines_.erase(lines_.begin() + at, lines_.begin() + at + static_cast<std::ptrdiff_t>(count));
        reach_.erase(reach_.begin() + at, reach_.begin() + at + static_cast<std::ptrdiff_t>(count));
        lines_.insert(lines_.begin() + at, replacement.begin(), replacement.end());
        reach_.insert(reach_.begin() + at, replacement.size(), 0);
        for (size_t before = next_ >= longest ? next_ - longest + 1 : 0; before < next_; ++before)
            if (before + reach_[before] > next_) reach_[before] = 0;
        MoveBackFrom(next_ >= longest ? next_ - longest : 0);
    }

    // For another pass, once every line is done: from the first one still to be tried.
    void Restart() { MoveBackFrom(0); }

    // The lines in their order.
    std::vector<AsmLine> Release() && { return std::move(lines_); }

private:
    // The done lines from the first one still to be tried among those from `from` on are
    // to be tried again.
    void MoveBackFrom(size_t from) {
        while (from < next_ && reach_[from] != 0) ++from;
        if (from < next_) next_ = from;
    }

    std::vector<AsmLine> lines_;
    std::vector<uint8_t> reach_;  // by place in lines_
    size_t next_ = 0;             // lines_[0, next_) are done, the others still to try
};

}  // namespace velmar
