#include "compiler/optimiser/register_use.h"

#include <string_view>

#include "compiler/codegen/routine_contracts.h"

namespace velmar {

namespace {

bool IsCondition(std::string_view operand) {
    return operand == "z" || operand == "nz" || operand == "c" || operand == "nc" ||
           operand == "p" || operand == "m" || operand == "pe" || operand == "po";
}

// A procedure of the program, or any routine without a contract, may read everything.
InstructionUse CallUse(std::string_view target) {
    const RoutineContract* contract = FindContract(target);
    return contract ? InstructionUse{contract->Reads, contract->Writes} : InstructionUse{kEveryRegister, 0};
}

// A jump that is no barrier comes from a catalogue row whose jumps lead to the program's own
// labels (the catalogue's test holds every row to that), where no register is live.
InstructionUse JumpUse(const AsmLine& line) {
    std::string_view first = FirstOperand(line);
    if (!IsCondition(first) || SecondOperand(line).empty()) return {0, 0, true};
    RegisterSet flag = first == "c" || first == "nc" ? kFlagCarry
                       : first == "z" || first == "nz" ? kFlagZero : kFlagsOther;
    return {flag, 0};
}

// ld: the destination is written (or, as memory, its address read); the source read.
InstructionUse LoadUse(const AsmLine& line) {
    auto [to, from] = SplitOperands(line);
    if (to.empty() || from.empty()) return {kEveryRegister, 0};
    InstructionUse use{OperandRegisters(from), 0};
    if (to.front() == '(') use.Reads |= OperandRegisters(to);
    else use.Writes = OperandRegisters(to);
    return use;
}

InstructionUse ArithmeticUse(const AsmLine& line, RegisterSet alsoReads) {
    auto [first, second] = SplitOperands(line);
    if (second.empty()) {  // and n, xor a, sub e: the accumulator is implied
        if (line.Mnemonic == MnemonicId::Xor && first == "a") return {0, kRegA | kFlags};
        // cp leaves A, and "and a" and "or a" leave it as it was
        bool keepsA = line.Mnemonic == MnemonicId::Cp ||
                      ((line.Mnemonic == MnemonicId::And || line.Mnemonic == MnemonicId::Or) && first == "a");
        RegisterSet writesA = keepsA ? RegisterSet{0} : RegisterSet{kRegA};
        return {kRegA | alsoReads | OperandRegisters(first), writesA | kFlags};
    }
    RegisterSet target = OperandRegisters(first);
    // add hl,rr leaves the zero flag as it was
    RegisterSet flags =
        line.Mnemonic == MnemonicId::Add && target == kRegHL ? kFlagCarry | kFlagsOther : kFlags;
    return {target | alsoReads | OperandRegisters(second), target | flags};
}

}  // namespace

RegisterSet OperandRegisters(std::string_view operand) {
    if (operand.size() > 4) return 0;  // longer than "(hl)": a variable, a label, a number
    if (!operand.empty() && operand.front() == '(') operand = operand.substr(1, operand.size() - 2);
    if (operand.size() == 1) {
        switch (operand[0]) {
        case 'a': return kRegA;
        case 'b': return kRegB;
        case 'c': return kRegC;
        case 'd': return kRegD;
        case 'e': return kRegE;
        case 'h': return kRegH;
        case 'l': return kRegL;
        default: return 0;
        }
    }
    if (operand == "af") return kRegA | kFlags;
    if (operand == "bc") return kRegBC;
    if (operand == "de") return kRegDE;
    if (operand == "hl") return kRegHL;
    return 0;
}

namespace {

InstructionUse WorkOutUse(const AsmLine& line) {
    if (line.Barrier) return {kEveryRegister, 0};
    if (line.Kind != LineKind::Instruction) return {};
    using M = MnemonicId;
    switch (line.Mnemonic) {
    case M::Ld: return LoadUse(line);
    case M::Push: return {OperandRegisters(FirstOperand(line)), 0};
    case M::Pop: return {0, OperandRegisters(FirstOperand(line))};
    case M::Ex:
        if (line.Operands() == "de,hl") return {kRegDE | kRegHL, kRegDE | kRegHL};
        break;
    case M::Add: case M::Sub: case M::And: case M::Or: case M::Xor: case M::Cp:
        return ArithmeticUse(line, 0);
    case M::Adc: case M::Sbc: return ArithmeticUse(line, kFlagCarry);
    case M::Inc: case M::Dec: {
        RegisterSet operand = OperandRegisters(FirstOperand(line));
        bool pair = operand == kRegBC || operand == kRegDE || operand == kRegHL;
        return {operand, pair ? operand : operand | kFlagZero | kFlagsOther};
    }
    case M::Sla: case M::Srl: case M::Sra: case M::Rlc: case M::Rrc: {
        RegisterSet operand = OperandRegisters(FirstOperand(line));
        return {operand, operand | kFlags};
    }
    case M::Rl: case M::Rr: {
        RegisterSet operand = OperandRegisters(FirstOperand(line));
        return {operand | kFlagCarry, operand | kFlags};
    }
    case M::Rla: case M::Rra: return {kRegA | kFlagCarry, kRegA | kFlagCarry | kFlagsOther};
    case M::Rlca: case M::Rrca: case M::Cpl: case M::Neg: return {kRegA, kRegA | kFlags};
    case M::Ldir: return {kRegBC | kRegDE | kRegHL, kRegBC | kRegDE | kRegHL | kFlagsOther};
    case M::Call: return CallUse(line.Operands());
    case M::Scf: return {0, kFlagCarry | kFlagsOther};
    case M::Jp: case M::Jr: return JumpUse(line);
    case M::Ret:
        if (line.Operands().empty()) return {0, 0, true};
        break;
    default: break;
    }
    return {kEveryRegister, 0};
}

}  // namespace

InstructionUse KeepUse(const AsmLine& line) {
    InstructionUse use = WorkOutUse(line);
    line.Reads = use.Reads;
    line.Writes = use.Writes;
    line.EndsRun = use.EndsRun;
    line.UseKnown = true;
    return use;
}

namespace {

// "ex de,hl" moves the question from one pair to the other.
RegisterSet Exchanged(RegisterSet registers) {
    RegisterSet moved = registers & ~(kRegDE | kRegHL);
    if (registers & kRegD) moved |= kRegH;
    if (registers & kRegE) moved |= kRegL;
    if (registers & kRegH) moved |= kRegD;
    if (registers & kRegL) moved |= kRegE;
    return moved;
}

// "and a" before "sbc hl,rr" only clears the carry: the flags it takes from A are
// overwritten at once.
bool ClearsCarryOnly(const AsmLine& line, const AsmLine* next) {
    if (line.Barrier || line.Mnemonic != MnemonicId::And || line.Operands() != "a" || !next)
        return false;
    return !next->Barrier && next->Mnemonic == MnemonicId::Sbc && FirstOperand(*next) == "hl";
}

}  // namespace

DeadStep FollowForDead(const AsmLine& line, const AsmLine* next, RegisterSet& registers) {
    if (line.Kind == LineKind::Label) return DeadStep::Dead;
    if (!line.Barrier && line.Mnemonic == MnemonicId::Ex && line.Operands() == "de,hl") {
        registers = Exchanged(registers);
        return DeadStep::Undecided;
    }
    if (ClearsCarryOnly(line, next)) {
        registers &= ~kFlags;
        return DeadStep::Undecided;
    }
    return FollowUse(UseOf(line), registers);
}

}  // namespace velmar
