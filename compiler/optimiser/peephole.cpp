#include "compiler/optimiser/peephole.h"

#include <algorithm>
#include <array>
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
constexpr size_t kMnemonics = static_cast<size_t>(MnemonicId::Count);

// A line of a rule's pattern or replacement: its mnemonic, and its operands with variables.
struct PatternLine {
    MnemonicId Mnemonic;
    std::string Operands;
    bool Variables;  // whether the operands name one
};

PatternLine SplitPattern(std::string_view line) {
    size_t blank = line.find(' ');
    std::string_view operands = blank == std::string_view::npos ? "" : line.substr(blank + 1);
    MnemonicId mnemonic = MnemonicOf(line.substr(0, blank));
    if (mnemonic == MnemonicId::None)
        throw std::logic_error("peephole rule with an unknown mnemonic: " + std::string(line));
    return {mnemonic, std::string(operands), NamesVariable(operands)};
}

struct CompiledRule {
    const PeepholeRule* Rule;
    std::vector<PatternLine> Match;
    std::vector<PatternLine> Replace;
    // The replacement's lines when they name no variable (the usual case): copied, not written.
    std::vector<AsmLine> FixedReplacement;
    bool Fixed = false;
};

// The rules as a tree of their mnemonic sequences: walking it along a run's lines finds,
// in one pass, every rule whose mnemonics match there. Node 0 is the root.
class RuleTree {
public:
    RuleTree() {
        TextArena::Scope scope(texts_);  // the fixed replacements' texts, for every thread
        const std::vector<PeepholeRule>& rules = PeepholeRules();
        rules_.reserve(rules.size());
        for (const PeepholeRule& rule : rules) Add(rule);
    }

    const CompiledRule& Rule(uint16_t index) const { return rules_[index]; }
    uint16_t Child(uint16_t node, MnemonicId mnemonic) const {
        return children_[node][static_cast<size_t>(mnemonic)];
    }
    // The rules whose last line the node stands for, in table order.
    const std::vector<uint16_t>& Ending(uint16_t node) const { return ending_[node]; }
    size_t Longest() const { return longest_; }

private:
    void Add(const PeepholeRule& rule) {
        if (rule.Match.size() > kLongestPattern || rule.Match.empty())
            throw std::logic_error(std::string("peephole rule of no or too many lines: ") +
                                   rule.Name);
        CompiledRule entry{&rule, {}, {}, {}, false};
        for (const char* line : rule.Match) entry.Match.push_back(SplitPattern(line));
        for (const char* line : rule.Replace) entry.Replace.push_back(SplitPattern(line));
        entry.Fixed = !rule.Expand &&
                      std::none_of(rule.Replace.begin(), rule.Replace.end(), NamesVariable);
        if (entry.Fixed)
            for (const PatternLine& line : entry.Replace)
                entry.FixedReplacement.push_back(MakeInstruction(line.Mnemonic, line.Operands));
        if (children_.empty()) NewNode();
        uint16_t node = 0;
        for (const PatternLine& line : entry.Match) {
            size_t column = static_cast<size_t>(line.Mnemonic);
            if (children_[node][column] == 0) {
                uint16_t child = NewNode();  // may move the table
                children_[node][column] = child;
            }
            node = children_[node][column];
        }
        ending_[node].push_back(static_cast<uint16_t>(rules_.size()));
        longest_ = std::max(longest_, entry.Match.size());
        rules_.push_back(std::move(entry));
    }

    uint16_t NewNode() {
        children_.emplace_back();
        children_.back().fill(0);
        ending_.emplace_back();
        return static_cast<uint16_t>(children_.size() - 1);
    }

    TextArena texts_;
    std::vector<CompiledRule> rules_;
    std::vector<std::array<uint16_t, kMnemonics>> children_;
    std::vector<std::vector<uint16_t>> ending_;
    size_t longest_ = 0;
};

const RuleTree& Rules() {
    static const RuleTree tree;
    return tree;
}

// The mnemonic a rule may match at a line: None for a label, a barrier or any other line.
MnemonicId MatchableMnemonic(const AsmLine& line) {
    return line.Kind == LineKind::Instruction && !line.Barrier ? line.Mnemonic : MnemonicId::None;
}

// What trying the rules at a line found.
struct Attempt {
    bool Rewrote = false;
    size_t Matched = 0, Written = 0;  // the lines replaced and those written in their place
    bool NeedsDeadRegister = false;   // a rule matched, but a register it must free is read
    size_t Reach = 1;  // the lines from `at` on that the rules looked at
};

class Matcher {
public:
    explicit Matcher(std::vector<std::string>* fired) : tree_(Rules()), fired_(fired) {}

    // Tries the rules whose mnemonics match at `at` in table order; the first whose
    // operands match and whose conditions hold rewrites.
    Attempt RewriteAt(RunLines& lines, size_t at, bool endsRun) {
        Attempt attempt;
        candidates_.clear();
        uint16_t node = 0;
        for (size_t i = 0;; ++i) {
            attempt.Reach = i + 1;
            if (at + i >= lines.size()) break;
            MnemonicId mnemonic = MatchableMnemonic(lines[at + i]);
            if (mnemonic == MnemonicId::None) break;
            node = tree_.Child(node, mnemonic);
            if (node == 0) break;
            const std::vector<uint16_t>& ending = tree_.Ending(node);
            candidates_.insert(candidates_.end(), ending.begin(), ending.end());
        }
        if (candidates_.size() > 1) std::sort(candidates_.begin(), candidates_.end());
        for (uint16_t index : candidates_) {
            const CompiledRule& rule = tree_.Rule(index);
            if (!OperandsMatch(rule, lines, at)) continue;
            const RuleVariables& variables = bound_.Variables();
            if (rule.Rule->Holds && !rule.Rule->Holds(variables)) continue;
            size_t end = at + rule.Match.size();
            if (rule.Rule->DeadAfter && !DeadAfter(lines, end, rule.Rule->DeadAfter, endsRun)) {
                attempt.NeedsDeadRegister = true;
                continue;
            }
            WriteReplacement(rule, variables);
            attempt.Rewrote = true;
            attempt.Matched = rule.Match.size();
            attempt.Written = replacement_.size();
            lines.Replace(at, rule.Match.size(), replacement_);
            if (fired_) fired_->push_back(rule.Rule->Name);
            return attempt;
        }
        return attempt;
    }

private:
    bool OperandsMatch(const CompiledRule& rule, const RunLines& lines, size_t at) {
        bound_.Clear();
        for (size_t i = 0; i < rule.Match.size(); ++i) {
            const PatternLine& pattern = rule.Match[i];
            std::string_view operands = lines[at + i].Operands;
            if (pattern.Variables ? !MatchOperands(pattern.Operands, operands, bound_)
                                  : pattern.Operands != operands)
                return false;
        }
        return true;
    }

    void WriteReplacement(const CompiledRule& rule, const RuleVariables& variables) {
        if (rule.Fixed) {
            replacement_.assign(rule.FixedReplacement.begin(), rule.FixedReplacement.end());
            return;
        }
        replacement_.clear();
        if (rule.Rule->Expand) rule.Rule->Expand(variables, replacement_);
        for (const PatternLine& line : rule.Replace) {
            SubstituteOperands(line.Operands, variables, operands_);
            replacement_.push_back(MakeInstruction(line.Mnemonic, operands_));
        }
    }

    const RuleTree& tree_;
    std::vector<std::string>* fired_;
    Bindings bound_;
    std::vector<uint16_t> candidates_;
    std::vector<AsmLine> replacement_;
    std::string operands_;
};

}  // namespace

// A rewrite may complete a match that starts up to a pattern's length before it, and may
// free a register that a rule further back found live: passes repeat until none rewrites.
// A line where no rule matched is settled as long as the lines the rules looked at stay as
// they are; only the others are tried again, which finds exactly what trying all would.
void RunPeephole(std::vector<AsmLine>& lines, bool endsRun, std::vector<std::string>* fired) {
    const size_t longest = Rules().Longest();
    RunLines run(std::move(lines));
    std::vector<uint8_t> settled(run.size(), 0);  // the lines a settled one depends on, or 0
    Matcher matcher(fired);
    bool rewritten = true;
    while (rewritten) {
        rewritten = false;
        size_t at = 0;
        while (at < run.size()) {
            if (settled[at]) {
                ++at;
                continue;
            }
            Attempt attempt = matcher.RewriteAt(run, at, endsRun);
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
