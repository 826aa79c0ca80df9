#include "compiler/optimiser/peephole.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "compiler/optimiser/peephole_rules.h"
#include "compiler/optimiser/register_use.h"
#include "compiler/optimiser/rule_patterns.h"
#include "compiler/optimiser/run_lines.h"

namespace velmar {

namespace {

constexpr size_t kLongestPattern = 16;  // lines a rule may match

struct CompiledRule {
    const PeepholeRule* Rule;
    std::vector<AsmLine> Match;
    std::vector<MnemonicId> Mnemonics;  // of Match, compact for the first comparisons
    // The replacement's lines when they name no variable (the usual case): copied, not written.
    std::optional<std::vector<AsmLine>> FixedReplacement;
};

const std::vector<CompiledRule>& CompiledRules() {
    static const std::vector<CompiledRule> compiled = [] {
        std::vector<CompiledRule> rules;
        for (const PeepholeRule& rule : PeepholeRules()) {
            CompiledRule entry{&rule, {}, {}, {}};
            if (rule.Match.size() > kLongestPattern)
                throw std::logic_error(std::string("peephole rule too long: ") + rule.Name);
            for (const char* line : rule.Match)
                entry.Match.push_back(ParseAsmLine(std::string("      ") + line));
            for (const AsmLine& line : entry.Match) entry.Mnemonics.push_back(line.Mnemonic);
            bool fixed = std::none_of(rule.Replace.begin(), rule.Replace.end(), NamesVariable);
            if (!rule.Expand && fixed) {
                entry.FixedReplacement.emplace();
                for (const char* line : rule.Replace)
                    entry.FixedReplacement->push_back(Substitute(line, {}));
            }
            rules.push_back(std::move(entry));
        }
        return rules;
    }();
    return compiled;
}

constexpr size_t kMnemonics = static_cast<size_t>(MnemonicId::Count);

// The rules by the mnemonics of their first two lines, each list in table order: a line is
// tried only against the rules that can begin at it and the line after it. The column None
// holds the rules of one line, which follow any line (and are also in every other column).
const std::vector<const CompiledRule*>& RulesBeginningWith(MnemonicId first, MnemonicId second) {
    static const std::vector<std::vector<const CompiledRule*>> index = [] {
        std::vector<std::vector<const CompiledRule*>> rules(kMnemonics * kMnemonics);
        for (const CompiledRule& rule : CompiledRules()) {
            size_t row = static_cast<size_t>(rule.Match[0].Mnemonic) * kMnemonics;
            if (rule.Match.size() > 1) {
                rules[row + static_cast<size_t>(rule.Match[1].Mnemonic)].push_back(&rule);
                continue;
            }
            for (size_t column = 0; column < kMnemonics; ++column)
                rules[row + column].push_back(&rule);
        }
        return rules;
    }();
    return index[static_cast<size_t>(first) * kMnemonics + static_cast<size_t>(second)];
}

size_t LongestMatch() {
    static const size_t longest = [] {
        size_t most = 0;
        for (const CompiledRule& rule : CompiledRules()) most = std::max(most, rule.Match.size());
        return most;
    }();
    return longest;
}

// The mnemonics of the lines from one point of a run on, read once and only as far as a rule
// asks: None for a line that no rule may match (a label, a barrier) and past the run's end.
// No rule's line has the mnemonic None.
class MnemonicsAhead {
public:
    MnemonicsAhead(const RunLines& lines, size_t at) : lines_(lines), at_(at) {}

    MnemonicId operator[](size_t i) {
        for (; read_ <= i; ++read_) {
            size_t at = at_ + read_;
            const AsmLine* line = at < lines_.size() ? &lines_[at] : nullptr;
            bool matchable = line && line->Kind == LineKind::Instruction && !line->Barrier;
            mnemonics_[read_] = matchable ? line->Mnemonic : MnemonicId::None;
        }
        return mnemonics_[i];
    }

    size_t Read() const { return read_; }  // the lines looked at

private:
    const RunLines& lines_;
    size_t at_;
    size_t read_ = 0;
    std::array<MnemonicId, kLongestPattern> mnemonics_;
};

// The mnemonics are compared first: most rules fail there, before any binding is made.
bool MatchAt(const CompiledRule& rule, MnemonicsAhead& ahead, const RunLines& lines, size_t at,
             Bindings& bound) {
    const size_t count = rule.Mnemonics.size();
    for (size_t i = 0; i < count; ++i)
        if (ahead[i] != rule.Mnemonics[i]) return false;
    bound.Clear();
    for (size_t i = 0; i < rule.Match.size(); ++i)
        if (!MatchOperands(rule.Match[i].Operands, lines[at + i].Operands, bound)) return false;
    return true;
}

// What trying the rules at a line found.
struct Attempt {
    bool Rewrote = false;
    size_t Matched = 0, Written = 0;  // the lines replaced and those written in their place
    bool NeedsDeadRegister = false;   // a rule matched, but a register it must free is read
    size_t Reach = 1;  // the lines from `at` on that the rules looked at
};

// Tries every rule at `at` in table order; the first that matches and holds rewrites.
Attempt RewriteAt(RunLines& lines, size_t at, bool endsRun, Bindings& bound,
                  std::vector<std::string>* fired) {
    Attempt attempt;
    if (lines[at].Kind != LineKind::Instruction) return attempt;
    MnemonicsAhead ahead(lines, at);
    for (const CompiledRule* candidate : RulesBeginningWith(lines[at].Mnemonic, ahead[1])) {
        const CompiledRule& rule = *candidate;
        if (!MatchAt(rule, ahead, lines, at, bound)) continue;
        size_t end = at + rule.Match.size();
        const RuleVariables& variables = bound.Variables();
        if (rule.Rule->Holds && !rule.Rule->Holds(variables)) continue;
        if (rule.Rule->DeadAfter && !DeadAfter(lines, end, rule.Rule->DeadAfter, endsRun)) {
            attempt.NeedsDeadRegister = true;
            continue;
        }
        std::vector<AsmLine> replacement;
        if (rule.FixedReplacement) {
            replacement = *rule.FixedReplacement;
        } else {
            if (rule.Rule->Expand)
                for (const std::string& line : rule.Rule->Expand(variables))
                    replacement.push_back(Substitute(line, variables));
            for (const char* line : rule.Rule->Replace)
                replacement.push_back(Substitute(line, variables));
        }
        attempt = {true, rule.Match.size(), replacement.size()};
        lines.Replace(at, rule.Match.size(), std::move(replacement));
        if (fired) fired->push_back(rule.Rule->Name);
        return attempt;
    }
    attempt.Reach = ahead.Read();
    return attempt;
}

}  // namespace

// A rewrite may complete a match that starts up to a pattern's length before it, and may
// free a register that a rule further back found live: passes repeat until none rewrites.
// A line where no rule matched is settled as long as the lines the rules looked at stay as
// they are; only the others are tried again, which finds exactly what trying all would.
void RunPeephole(std::vector<AsmLine>& lines, bool endsRun, std::vector<std::string>* fired) {
    const size_t longest = LongestMatch();
    RunLines run(std::move(lines));
    std::vector<uint8_t> settled(run.size(), 0);  // the lines a settled one depends on, or 0
    Bindings bound;
    bool rewritten = true;
    while (rewritten) {
        rewritten = false;
        size_t at = 0;
        while (at < run.size()) {
            if (settled[at]) {
                ++at;
                continue;
            }
            Attempt attempt = RewriteAt(run, at, endsRun, bound, fired);
            if (!attempt.Rewrote) {
                settled[at] = attempt.NeedsDeadRegister ? 0 : static_cast<uint8_t>(attempt.Reach);
                ++at;
                continue;
            }
            settled.erase(settled.begin() + at, settled.begin() + at + attempt.Matched);
            settled.insert(settled.begin() + at, attempt.Written, 0);
            for (size_t before = at >= longest ? at - longest + 1 : 0; before < at; ++before)
                if (before + settled[before] > at) settled[before] = 0;
            rewritten = true;
            at = at >= longest ? at - longest : 0;
        }
    }
    lines = std::move(run).Release();
}

void RunPeepholeFrom(std::vector<AsmLine>& lines, size_t from) {
    std::vector<AsmLine> tail(std::make_move_iterator(lines.begin() + from),
                              std::make_move_iterator(lines.end()));
    RunPeephole(tail, true);
    lines.resize(from);
    lines.insert(lines.end(), std::make_move_iterator(tail.begin()),
                 std::make_move_iterator(tail.end()));
}

}  // namespace velmar
