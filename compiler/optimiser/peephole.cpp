#include "compiler/optimiser/peephole.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

#include "compiler/optimiser/peephole_rules.h"
#include "compiler/optimiser/register_use.h"
#include "compiler/optimiser/rule_patterns.h"
#include "compiler/optimiser/run_lines.h"

namespace velmar {

namespace {

constexpr size_t kLongestPattern = 24;  // lines a rule may match
constexpr size_t kMnemonics = static_cast<size_t>(MnemonicId::Count);

// A line of a rule's pattern or replacement: its mnemonic, and its operands with variables.
struct PatternLine {
    MnemonicId Mnemonic;
    std::string Operands;
    bool Variables;  // whether the operands name one
    OperandPattern Compiled;
};

PatternLine SplitPattern(std::string_view line) {
    size_t blank = line.find(' ');
    std::string_view operands = blank == std::string_view::npos ? "" : line.substr(blank + 1);
    MnemonicId mnemonic = MnemonicOf(line.substr(0, blank));
    if (mnemonic == MnemonicId::None)
        throw std::logic_error("peephole rule with an unknown mnemonic: " + std::string(line));
    return {mnemonic, std::string(operands), NamesVariable(operands), OperandPattern(operands)};
}

// Operands without variables are a few characters: compared here, not by a library call.
bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

struct CompiledRule {
    const PeepholeRule* Rule;
    std::vector<PatternLine> Match;
    // The order Match's lines are compared in: those without variables first, as they fail
    // soonest; those with variables in their own order, which binds them.
    std::vector<uint8_t> MatchOrder;
    std::vector<PatternLine> Replace;
    // By Replace's lines: those that name no variable, made once and copied.
    std::vector<AsmLine> Made;
};

// The rules as a tree of their mnemonic sequences: walking it along a run's lines finds,
// in one pass, every rule whose mnemonics match there. Node 0 is the root.
class RuleTree {
public:
    RuleTree() {
        TextArena::Scope scope(texts_);  // the texts of the lines made once, for every thread
        const std::vector<PeepholeRule>& rules = PeepholeRules();
        rules_.reserve(rules.size());
        NewNode(0);
        for (const PeepholeRule& rule : rules) Add(rule);
        // A parent's number is below its children's.
        for (size_t node = 1; node < matching_.size(); ++node) {
            const std::vector<uint16_t>& before = matching_[parents_[node]];
            std::vector<uint16_t> ending = std::move(matching_[node]);
            matching_[node].clear();
            std::merge(before.begin(), before.end(), ending.begin(), ending.end(),
                       std::back_inserter(matching_[node]));
        }
    }

    const CompiledRule& Rule(uint16_t index) const { return rules_[index]; }
    uint16_t Child(uint16_t node, MnemonicId mnemonic) const {
        return children_[node][static_cast<size_t>(mnemonic)];
    }
    // In table order, the rules whose mnemonics match along the path to the node: those
    // whose last line it or a node before it stands for.
    const std::vector<uint16_t>& Matching(uint16_t node) const { return matching_[node]; }
    size_t Longest() const { return longest_; }

private:
    void Add(const PeepholeRule& rule) {
        if (rule.Match.size() > kLongestPattern || rule.Match.empty())
            throw std::logic_error(std::string("peephole rule of no or too many lines: ") +
                                   rule.Name);
        CompiledRule entry{&rule, {}, {}, {}, {}};
        for (const char* line : rule.Match) entry.Match.push_back(SplitPattern(line));
        for (bool variables : {false, true})
            for (size_t i = 0; i < entry.Match.size(); ++i)
                if (entry.Match[i].Variables == variables)
                    entry.MatchOrder.push_back(static_cast<uint8_t>(i));
        for (const char* line : rule.Replace) {
            entry.Replace.push_back(SplitPattern(line));
            const PatternLine& made = entry.Replace.back();
            entry.Made.push_back(made.Variables ? AsmLine()
                                                : MakeInstruction(made.Mnemonic, made.Operands));
            UseOf(entry.Made.back());  // kept in every copy
        }
        uint16_t node = 0;
        for (const PatternLine& line : entry.Match) {
            size_t column = static_cast<size_t>(line.Mnemonic);
            if (children_[node][column] == 0) {
                uint16_t child = NewNode(node);  // may move the table
                children_[node][column] = child;
            }
            node = children_[node][column];
        }
        matching_[node].push_back(static_cast<uint16_t>(rules_.size()));  // ending there
        longest_ = std::max(longest_, entry.Match.size());
        rules_.push_back(std::move(entry));
    }

    uint16_t NewNode(uint16_t parent) {
        children_.emplace_back();
        children_.back().fill(0);
        parents_.push_back(parent);
        matching_.emplace_back();
        return static_cast<uint16_t>(children_.size() - 1);
    }

    TextArena texts_;
    std::vector<CompiledRule> rules_;
    std::vector<std::array<uint16_t, kMnemonics>> children_;  // 0: none (the root is no child)
    std::vector<uint16_t> parents_;
    std::vector<std::vector<uint16_t>> matching_;
    size_t longest_ = 0;
};

const RuleTree& Rules() {
    static const RuleTree tree;
    return tree;
}

// What trying the rules at a line found.
struct Attempt {
    bool Rewrote = false;
    bool NeedsDeadRegister = false;  // a rule matched, but a register it must free is read
    size_t Reach = 1;  // the lines from the next one on that the rules looked at
};

// The lines still to try, as DeadAfter reads them.
struct PendingLines {
    const RunLines& Run;
    size_t size() const { return Run.Pending(); }
    const AsmLine& operator[](size_t ahead) const { return Run.Ahead(ahead); }
};

class Matcher {
public:
    explicit Matcher(std::vector<std::string>* fired) : tree_(Rules()), fired_(fired) {}

    // Tries the rules whose mnemonics match at the next line in table order; the first
    // whose operands match and whose conditions hold rewrites.
    Attempt RewriteAt(RunLines& lines, bool endsRun) {
        Attempt attempt;
        uint16_t node = 0, reached = 0;
        for (size_t i = 0;; ++i) {
            attempt.Reach = i + 1;
            if (i >= lines.Pending()) break;
            node = tree_.Child(node, lines.MatchableAhead(i));  // none for MnemonicId::None
            if (node == 0) break;
            reached = node;
        }
        for (uint16_t index : tree_.Matching(reached)) {
            const CompiledRule& rule = tree_.Rule(index);
            if (!OperandsMatch(rule, lines)) continue;
            const RuleVariables& variables = bound_.Variables();
            if (rule.Rule->Holds && !rule.Rule->Holds(variables)) continue;
            size_t matched = rule.Match.size();
            if (rule.Rule->DeadAfter &&
                !DeadAfter(PendingLines{lines}, matched, rule.Rule->DeadAfter, endsRun)) {
                attempt.NeedsDeadRegister = true;
                continue;
            }
            WriteReplacement(rule, variables);
            attempt.Rewrote = true;
            lines.Replace(matched, replacement_, tree_.Longest());
            if (fired_) fired_->push_back(rule.Rule->Name);
            return attempt;
        }
        return attempt;
    }

private:
    bool OperandsMatch(const CompiledRule& rule, const RunLines& lines) {
        bound_.Clear();
        for (uint8_t i : rule.MatchOrder) {
            const PatternLine& pattern = rule.Match[i];
            std::string_view operands = lines.Ahead(i).Operands();
            if (pattern.Variables ? !pattern.Compiled.Match(operands, bound_)
                                  : !SameText(pattern.Operands, operands))
                return false;
        }
        return true;
    }

    void WriteReplacement(const CompiledRule& rule, const RuleVariables& variables) {
        replacement_.clear();
        if (rule.Rule->Expand) rule.Rule->Expand(variables, replacement_);
        for (size_t i = 0; i < rule.Replace.size(); ++i) {
            const PatternLine& line = rule.Replace[i];
            if (!line.Variables) {
                replacement_.push_back(rule.Made[i]);
                continue;
            }
            SubstituteOperands(line.Operands, variables, operands_);
            replacement_.push_back(MakeInstruction(line.Mnemonic, operands_));
        }
    }

    const RuleTree& tree_;
    std::vector<std::string>* fired_;
    Bindings bound_;
    std::vector<AsmLine> replacement_;
    std::string operands_;
};

}  // namespace

// A rewrite may complete a match that starts up to a pattern's length before it, and may
// free a register that a rule further back found live: passes repeat until none rewrites.
// A line where no rule matched is settled as long as the lines the rules looked at stay as
// they are; only the others are tried again, which finds exactly what trying all would.
void RunPeephole(std::vector<AsmLine>& lines, bool endsRun, std::vector<std::string>* fired) {
    RunLines run(std::move(lines));
    Matcher matcher(fired);
    for (;;) {
        bool rewritten = false;
        while (run.Pending() != 0) {
            if (run.NextSettled()) {
                run.Skip();
                continue;
            }
            Attempt attempt = matcher.RewriteAt(run, endsRun);
            if (attempt.Rewrote) rewritten = true;
            else run.Settle(attempt.NeedsDeadRegister ? 0 : static_cast<uint8_t>(attempt.Reach));
        }
        if (!rewritten) break;
        run.Restart();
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
