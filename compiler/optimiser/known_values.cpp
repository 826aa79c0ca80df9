#include "compiler/optimiser/known_values.h"

#include <string_view>
#include <utility>

#include "compiler/optimiser/register_use.h"

namespace velmar {

namespace {

using Known = KnownPairs;

// A number in parentheses is no variable: PEEK, DPEEK and FRAMES read memory that the
// machine changes itself (the frame counter, the keyboard's system variables).
bool IsVariable(std::string_view operand) {
    return operand.size() > 2 && operand.front() == '(' && (operand[1] < '0' || operand[1] > '9') &&
           OperandRegisters(operand) == 0;
}

// Of the instructions other than loads (FollowLoad): a routine or a block copy may write
// any variable.
bool WritesMemoryAnywhere(const AsmLine& line) {
    MnemonicId m = line.Mnemonic;
    return m == MnemonicId::Call || m == MnemonicId::Ldir || m == MnemonicId::Rst;
}

// Rewrites lines[at], a load of `pair` from a variable, when a pair already holds it: the
// line goes when its own pair does, and becomes a copy when the other one does. The lines
// kept are compacted towards the front as they are read: `kept` counts them, and a copy
// that needs two lines where the load had one opens a gap. Returns true when it changed.
// A wide variable is never known: a store to its neighbour changes its word.
bool Reload(std::vector<AsmLine>& lines, size_t& at, size_t& kept, RegisterSet pair,
            Known& known, const WideVariables& wide) {
    std::string_view variable = SecondOperand(lines[at]);
    std::string_view& own = known.Of(pair);
    std::string_view& other = known.Of(pair == kRegHL ? kRegDE : kRegHL);
    if (own == variable) return true;
    own = wide.count(variable) ? std::string_view() : variable;
    if (other != variable || own.empty()) {
        if (kept != at) lines[kept] = std::move(lines[at]);
        ++kept;
        return false;
    }
    bool toHl = pair == kRegHL;
    if (kept == at) {
        lines.insert(lines.begin() + at + 1, AsmLine());
        ++at;
    }
    lines[kept++] = MakeInstruction(MnemonicId::Ld, toHl ? "h,d" : "d,h");
    lines[kept++] = MakeInstruction(MnemonicId::Ld, toHl ? "l,e" : "e,l");
    return true;
}

// A load or store other than a reload: what it writes, a register or memory, is forgotten,
// and a store of HL or DE to a variable makes the pair known to hold it. A store of a
// variable's own name writes its bytes alone, unless the variable is wide. A store through
// a register may write anywhere (an index out of range).
void FollowLoad(std::string_view to, std::string_view from, RegisterSet toRegisters,
                Known& known, const WideVariables& wide) {
    if (to.front() != '(') {
        if (toRegisters & kRegHL) known.Hl = {};
        if (toRegisters & kRegDE) known.De = {};
        return;
    }
    if (toRegisters != 0 || wide.count(to)) {
        known.Forget();
        return;
    }
    if (to == from || !IsVariable(to)) return;
    if (known.Hl == to) known.Hl = {};
    if (known.De == to) known.De = {};
    if (from == "hl") known.Hl = to;
    if (from == "de") known.De = to;
}

void Follow(const AsmLine& line, Known& known) {
    if (line.Mnemonic == MnemonicId::Ex && line.Operands() == "de,hl") {
        std::swap(known.Hl, known.De);
        return;
    }
    if (WritesMemoryAnywhere(line)) known.Forget();
    InstructionUse use = UseOf(line);
    if (use.Writes & kRegHL) known.Hl = {};
    if (use.Writes & kRegDE) known.De = {};
    if (use.Reads == kEveryRegister) known.Forget();
}

}  // namespace

bool DropKnownReloads(std::vector<AsmLine>& lines, const WideVariables& wide, KnownPairs* pairs) {
    Known known = pairs ? *pairs : Known();
    bool changed = false;
    size_t kept = 0;
    for (size_t at = 0; at < lines.size(); ++at) {
        const AsmLine& line = lines[at];
        bool load = line.Kind == LineKind::Instruction && !line.Barrier &&
                    line.Mnemonic == MnemonicId::Ld;
        auto [to, from] = load ? SplitOperands(line) : OperandPair{};
        if (load && !to.empty() && !from.empty()) {
            RegisterSet pair = OperandRegisters(to);
            if ((pair == kRegHL || pair == kRegDE) && IsVariable(from)) {
                changed |= Reload(lines, at, kept, pair, known, wide);
                continue;
            }
            FollowLoad(to, from, pair, known, wide);
        } else if (line.Kind == LineKind::Label || line.Barrier || load) {
            known.Forget();  // a load without both operands reads every register
        } else if (known.Any()) {  // else there is nothing it could make forgotten
            Follow(line, known);
        }
        if (kept != at) lines[kept] = std::move(lines[at]);
        ++kept;
    }
    lines.resize(kept);
    if (pairs) *pairs = known;
    return changed;
}

KnownPairs KnownAfter(std::vector<AsmLine> lines, const WideVariables& wide, KnownPairs entry) {
    DropKnownReloads(lines, wide, &entry);
    return entry;
}

}  // namespace velmar
