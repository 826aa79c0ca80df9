#include "compiler/optimiser/register_use.h"

#include <array>
#include <string_view>

namespace velmar {

namespace {

struct RoutineUse {
    std::string_view Name;
    RegisterSet Reads;
    RegisterSet Writes;
};

// The library routines the catalogue calls, from their contracts: what each takes and what
// it destroys or returns.
constexpr std::array<RoutineUse, 12> kRoutines = {{
    {"mul", rDE | rBC, rA | rF | rBC | rHL},
    {"div", rDE | rBC, rA | rF | rBC | rDE | rHL},
    {"convert_16bit_to_string", rHL, rAll},
    {"print64", rHL | rBC, rAll},
    {"move_cr64", 0, rAll},
    {"clrscr", 0, rAll},
    {"add_string", rA | rDE | rHL, rAll},
    {"read_key_string_n", rA, rAll},
    {"read_key_string", 0, rAll},
    {"pause", rHL, rA | rF | rBC | rHL},
    {"window", 0, rAll},
    {"8859", rA, rAll},  // the ROM's border routine; takes the colour in A
}};

bool IsGeneratedLabel(std::string_view name) {
    if (name == "MAIN" || (!name.empty() && name[0] == '_')) return true;
    if (name.size() < 2 || name[0] != 'L') return false;
    for (char c : name.substr(1))
        if ((c < '0' || c > '9') && c != '_') return false;
    return true;
}

bool IsCondition(std::string_view operand) {
    return operand == "z" || operand == "nz" || operand == "c" || operand == "nc" ||
           operand == "p" || operand == "m" || operand == "pe" || operand == "po";
}

RegisterUse CallUse(std::string_view target) {
    for (const RoutineUse& routine : kRoutines)
        if (routine.Name == target) return {routine.Reads, routine.Writes};
    return {rAll, 0};
}

RegisterUse JumpUse(const AsmLine& line) {
    std::string_view first = FirstOperand(line);
    if (!IsCondition(first))
        return IsGeneratedLabel(first) ? RegisterUse{0, 0, true} : RegisterUse{rAll, 0};
    return IsGeneratedLabel(SecondOperand(line)) ? RegisterUse{rF, 0} : RegisterUse{rAll, 0};
}

// ld: the destination is written (or, as memory, its address read); the source read.
RegisterUse LoadUse(const AsmLine& line) {
    std::string_view to = FirstOperand(line), from = SecondOperand(line);
    if (to.empty() || from.empty()) return {rAll, 0};
    RegisterUse use{OperandRegisters(from), 0};
    if (to.front() == '(') use.Reads |= OperandRegisters(to);
    else use.Writes = OperandRegisters(to);
    return use;
}

RegisterUse ArithmeticUse(const AsmLine& line, RegisterSet alsoReads) {
    std::string_view first = FirstOperand(line), second = SecondOperand(line);
    if (second.empty()) {  // and n, xor a, sub e: the accumulator is implied
        if (line.Mnemonic == "xor" && first == "a") return {0, rA | rF};
        RegisterSet writesA = line.Mnemonic == "cp" ? 0 : rA;
        return {static_cast<RegisterSet>(rA | alsoReads | OperandRegisters(first)),
                static_cast<RegisterSet>(writesA | rF)};
    }
    RegisterSet target = OperandRegisters(first);
    return {static_cast<RegisterSet>(target | alsoReads | OperandRegisters(second)),
            static_cast<RegisterSet>(target | rF)};
}

}  // namespace

RegisterSet OperandRegisters(std::string_view operand) {
    if (!operand.empty() && operand.front() == '(') operand = operand.substr(1, operand.size() - 2);
    if (operand == "a") return rA;
    if (operand == "b") return rB;
    if (operand == "c") return rC;
    if (operand == "d") return rD;
    if (operand == "e") return rE;
    if (operand == "h") return rH;
    if (operand == "l") return rL;
    if (operand == "af") return rA | rF;
    if (operand == "bc") return rBC;
    if (operand == "de") return rDE;
    if (operand == "hl") return rHL;
    return 0;
}

RegisterUse UseOf(const AsmLine& line) {
    if (line.Kind != LineKind::Instruction) return {};
    const std::string& m = line.Mnemonic;
    std::string_view first = FirstOperand(line);
    RegisterSet operand = OperandRegisters(first);
    if (line.Barrier) return {rAll, 0};
    if (m == "ld") return LoadUse(line);
    if (m == "push") return {operand, 0};
    if (m == "pop") return {0, operand};
    if (m == "ex" && line.Operands == "de,hl") return {rDE | rHL, rDE | rHL};
    if (m == "add" || m == "sub" || m == "and" || m == "or" || m == "xor" || m == "cp")
        return ArithmeticUse(line, 0);
    if (m == "adc" || m == "sbc") return ArithmeticUse(line, rF);
    if (m == "inc" || m == "dec") {
        bool pair = operand == rBC || operand == rDE || operand == rHL;
        return {operand, static_cast<RegisterSet>(pair ? operand : operand | rF)};
    }
    if (m == "sla" || m == "srl" || m == "sra" || m == "rlc" || m == "rrc")
        return {operand, static_cast<RegisterSet>(operand | rF)};
    if (m == "rl" || m == "rr") return {static_cast<RegisterSet>(operand | rF),
                                        static_cast<RegisterSet>(operand | rF)};
    if (m == "rla" || m == "rra") return {rA | rF, rA | rF};
    if (m == "rlca" || m == "rrca" || m == "cpl" || m == "neg") return {rA, rA | rF};
    if (m == "ldir") return {rBC | rDE | rHL, rBC | rDE | rHL | rF};
    if (m == "call") return CallUse(line.Operands);
    if (m == "jp") return JumpUse(line);
    if (m == "ret" && line.Operands.empty()) return {0, 0, true};
    return {rAll, 0};
}

bool DeadAfter(const std::vector<AsmLine>& lines, size_t from, RegisterSet registers,
               bool endsRun) {
    for (size_t i = from; i < lines.size() && registers; ++i) {
        if (lines[i].Kind == LineKind::Label) return true;
        RegisterUse use = UseOf(lines[i]);
        if (use.Reads & registers) return false;
        if (use.EndsRun) return true;
        registers &= static_cast<RegisterSet>(~use.Writes);
    }
    return registers == 0 || endsRun;
}

}  // namespace velmar
