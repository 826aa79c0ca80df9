#include "compiler/optimiser/known_values.h"

#include <string>
#include <utility>

#include "compiler/optimiser/register_use.h"

namespace velmar {

namespace {

// The word variable ("(_I)") each pair is known to hold; empty when none is known.
struct Known {
    std::string Hl, De;

    std::string& Of(RegisterSet pair) { return pair == kRegHL ? Hl : De; }
    void Forget() { Hl.clear(), De.clear(); }
};

bool IsVariable(std::string_view operand) {
    return operand.size() > 2 && operand.front() == '(' && OperandRegisters(operand) == 0;
}

// Only a store of a variable's own name writes it: variables never overlap. A store through
// a register may write anywhere (an index out of range), as may a routine.
bool WritesMemoryAnywhere(const AsmLine& line) {
    MnemonicId m = line.Mnemonic;
    if (m == MnemonicId::Ld) {
        std::string_view to = FirstOperand(line);
        return !to.empty() && to.front() == '(' && OperandRegisters(to) != 0;
    }
    return m == MnemonicId::Call || m == MnemonicId::Ldir || m == MnemonicId::Rst;
}

// Rewrites lines[at], a load of `pair` from a variable, when a pair already holds it; sets
// `changed` then. Returns how many lines stand in its place.
size_t Reload(std::vector<AsmLine>& lines, size_t at, RegisterSet pair, Known& known,
              bool& changed) {
    std::string variable(SecondOperand(lines[at]));
    std::string& own = known.Of(pair);
    std::string& other = known.Of(pair == kRegHL ? kRegDE : kRegHL);
    if (own == variable) {
        lines.erase(lines.begin() + at);
        changed = true;
        return 0;
    }
    own = variable;
    if (other != variable) return 1;
    bool toHl = pair == kRegHL;
    lines[at] = MakeInstruction("ld", toHl ? "h,d" : "d,h");
    lines.insert(lines.begin() + at + 1, MakeInstruction("ld", toHl ? "l,e" : "e,l"));
    changed = true;
    return 2;
}

void Follow(const AsmLine& line, Known& known) {
    if (line.Mnemonic == MnemonicId::Ex && line.Operands == "de,hl") {
        std::swap(known.Hl, known.De);
        return;
    }
    if (WritesMemoryAnywhere(line)) known.Forget();
    InstructionUse use = UseOf(line);
    if (line.Mnemonic == MnemonicId::Ld && FirstOperand(line) != SecondOperand(line) &&
        IsVariable(FirstOperand(line))) {
        std::string variable(FirstOperand(line));
        if (known.Hl == variable) known.Hl.clear();
        if (known.De == variable) known.De.clear();
        if (SecondOperand(line) == "hl") known.Hl = variable;
        if (SecondOperand(line) == "de") known.De = variable;
    }
    if (use.Writes & kRegHL) known.Hl.clear();
    if (use.Writes & kRegDE) known.De.clear();
    if (use.Reads == kEveryRegister) known.Forget();
}

}  // namespace

bool DropKnownReloads(std::vector<AsmLine>& lines) {
    Known known;
    bool changed = false;
    size_t at = 0;
    while (at < lines.size()) {
        const AsmLine& line = lines[at];
        bool load = line.Kind == LineKind::Instruction && !line.Barrier &&
                    line.Mnemonic == MnemonicId::Ld;
        RegisterSet pair = load ? OperandRegisters(FirstOperand(line)) : 0;
        if ((pair == kRegHL || pair == kRegDE) && IsVariable(SecondOperand(line))) {
            at += Reload(lines, at, pair, known, changed);
            continue;
        }
        if (line.Kind == LineKind::Label || line.Barrier) known.Forget();
        else Follow(line, known);
        ++at;
    }
    return changed;
}

}  // namespace velmar
