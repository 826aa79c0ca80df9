// The lines of a run while the peephole rules rewrite it: those done, in order, and those
// still to try, as a stack whose top is the next line. A rewrite replaces lines on top of
// the stack, and going back moves a few done lines onto it again; neither moves the lines
// behind. Each line keeps how many lines from it on the rules looked at when none matched
// there (its reach), or 0 while it is still to be tried.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "compiler/optimiser/asm_line.h"

namespace velmar {

class RunLines {
public:
    explicit RunLines(std::vector<AsmLine>&& lines) {
        todo_.reserve(lines.size());
        for (size_t i = lines.size(); i-- > 0;) todo_.push_back(Slot(lines[i]));
        done_.reserve(lines.size());
        lines.clear();
        spare_ = std::move(lines);
    }

    size_t Pending() const { return todo_.size(); }
    // The line `ahead` places after the next one, and the mnemonic a rule may match there:
    // None for a label, a barrier or any other line.
    const AsmLine& Ahead(size_t ahead) const { return todo_[todo_.size() - 1 - ahead].Line; }
    MnemonicId MatchableAhead(size_t ahead) const {
        return todo_[todo_.size() - 1 - ahead].Matchable;
    }
    bool NextSettled() const { return todo_.back().Reach != 0; }

    // The next line is done: with `reach` as above, or, when settled, as it stands.
    void Settle(uint8_t reach) {
        todo_.back().Reach = reach;
        Skip();
    }
    void Skip() {
        done_.push_back(todo_.back());
        todo_.pop_back();
    }

    // The next `count` lines become `replacement`. The done lines whose reach came into
    // them are tried again, and with them any line still to be tried among the last
    // `longest` done: the rewrite may complete a match that starts there.
    void Replace(size_t count, const std::vector<AsmLine>& replacement, size_t longest) {
        todo_.erase(todo_.end() - static_cast<std::ptrdiff_t>(count), todo_.end());
        for (size_t i = replacement.size(); i-- > 0;) todo_.push_back(Slot(replacement[i]));
        const size_t at = done_.size();
        for (size_t before = at >= longest ? at - longest + 1 : 0; before < at; ++before)
            if (before + done_[before].Reach > at) done_[before].Reach = 0;
        MoveBackFrom(at >= longest ? at - longest : 0);
    }

    // For another pass: the done lines from the first one still to be tried.
    void Restart() { MoveBackFrom(0); }

    // The lines in their order.
    std::vector<AsmLine> Release() && {
        for (const Slot& slot : done_) spare_.push_back(slot.Line);
        return std::move(spare_);
    }

private:
    struct Slot {
        explicit Slot(const AsmLine& line)
            : Line(line),
              Matchable(line.Kind == LineKind::Instruction && !line.Barrier ? line.Mnemonic
                                                                            : MnemonicId::None) {}
        AsmLine Line;
        MnemonicId Matchable;
        uint8_t Reach = 0;
    };

    void MoveBackFrom(size_t from) {
        while (from < done_.size() && done_[from].Reach != 0) ++from;
        for (size_t i = done_.size(); i-- > from;) todo_.push_back(done_[i]);
        done_.erase(done_.begin() + static_cast<std::ptrdiff_t>(from), done_.end());
    }

    std::vector<Slot> todo_;  // the next line last
    std::vector<Slot> done_;
    std::vector<AsmLine> spare_;  // the buffer given, for the lines released
};

}  // namespace velmar
