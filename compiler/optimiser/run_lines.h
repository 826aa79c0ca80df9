// The lines of a run while the peephole rules rewrite it, in one buffer: those done at its
// front, in order, then a gap, then those still to try, the next one first. A rewrite
// replaces lines at the start of those to try, and going back moves the last lines done
// across the gap; a line that no rule touches stays where it is until a rewrite that
// shortened the run opens a gap before it. Each line keeps how many lines from it on the
// rules looked at when none matched there (its reach), or 0 while it is still to be tried.
#pragma once

#include <algorithm>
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
    void Skip() {
        if (done_ != next_) {
            lines_[done_] = lines_[next_];
            reach_[done_] = reach_[next_];
        }
        ++done_;
        ++next_;
    }

    // The next `count` lines become `replacement`. The done lines whose reach came into
    // them are tried again, and with them any line still to be tried among the last
    // `longest` done: the rewrite may complete a match that starts there.
    void Replace(size_t count, const std::vector<AsmLine>& replacement, size_t longest) {
        next_ += count;
        size_t gap = next_ - done_;
        if (replacement.size() > gap) {  // a longer replacement: the lines behind move up
            size_t more = replacement.size() - gap;
            lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(next_), more, AsmLine());
            reach_.insert(reach_.begin() + static_cast<std::ptrdiff_t>(next_), more, 0);
            next_ += more;
        }
        next_ -= replacement.size();
        const auto place = static_cast<std::ptrdiff_t>(next_);
        std::copy(replacement.begin(), replacement.end(), lines_.begin() + place);
        std::fill_n(reach_.begin() + place, replacement.size(), 0);
        const size_t at = done_;
        for (size_t before = at >= longest ? at - longest + 1 : 0; before < at; ++before)
            if (before + reach_[before] > at) reach_[before] = 0;
        MoveBackFrom(at >= longest ? at - longest : 0);
    }

    // For another pass, once every line is done: from the first one still to be tried.
    void Restart() { MoveBackFrom(0); }

    // The lines in their order.
    std::vector<AsmLine> Release() && {
        lines_.resize(done_);
        return std::move(lines_);
    }

private:
    // The done lines from the first one still to be tried among those from `from` on go
    // back to the lines to try.
    void MoveBackFrom(size_t from) {
        while (from < done_ && reach_[from] != 0) ++from;
        while (done_ > from) {
            --done_;
            --next_;
            if (done_ != next_) {
                lines_[next_] = lines_[done_];
                reach_[next_] = reach_[done_];
            }
        }
    }

    std::vector<AsmLine> lines_;
    std::vector<uint8_t> reach_;  // by place in lines_
    size_t done_ = 0;             // lines_[0, done_) are done
    size_t next_ = 0;             // lines_[next_, end) are still to try
};

}  // namespace velmar
