// Which registers and flags an instruction reads and writes, and whether a register is dead
// after a point of a run of code: written before it is read again.
#pragma once

#include <cstdint>
#include <vector>

#include "compiler/codegen/op_catalogue.h"
#include "compiler/optimiser/asm_line.h"

namespace velmar {

// Unknown instructions read every register. Worked out once per line, then kept in it.
InstructionUse KeepUse(const AsmLine& line);
inline InstructionUse UseOf(const AsmLine& line) {
    return line.UseKnown ? InstructionUse{line.Reads, line.Writes, line.EndsRun} : KeepUse(line);
}

// The registers of an operand: "hl" and "(hl)" give kRegHL, "(_I)" and "5" nothing.
RegisterSet OperandRegisters(std::string_view operand);

enum class DeadStep { Live, Dead, Undecided };

// The step of FollowForDead for a line that reads and writes as `use` says and does nothing
// else to the question.
inline DeadStep FollowUse(const InstructionUse& use, RegisterSet& registers) {
    if (use.Reads & registers) return DeadStep::Live;
    if (use.EndsRun) return DeadStep::Dead;
    registers &= ~use.Writes;
    return DeadStep::Undecided;
}

// One line of the walk that DeadAfter makes: whether `line` (followed by `next`, null at the
// end) reads one of `registers`, or decides that none is read; else `registers` loses those
// it writes (and follows an exchange).
DeadStep FollowForDead(const AsmLine& line, const AsmLine* next, RegisterSet& registers);

// True when none of `registers` is read after lines[from - 1] before it is written. The
// generated code keeps no value in a register across a label or a jump to a generated
// label (L<n>, MAIN, a procedure); `endsRun` says whether the end of `lines` is such a
// point, else the registers count as live there. `Lines` gives size() and the lines by
// position, as std::vector<AsmLine> does.
template <typename Lines>
bool DeadAfter(const Lines& lines, size_t from, RegisterSet registers, bool endsRun) {
    const size_t size = lines.size();
    for (size_t i = from; i < size && registers; ++i) {
        const AsmLine& line = lines[i];
        // Most lines are instructions whose use is known and that neither exchange nor
        // only clear the carry: followed here, without a call.
        bool plain = line.UseKnown && line.Kind == LineKind::Instruction &&
                     line.Mnemonic != MnemonicId::Ex && line.Mnemonic != MnemonicId::And;
        DeadStep step = plain ? FollowUse(UseOf(line), registers)
                              : FollowForDead(line, i + 1 < size ? &lines[i + 1] : nullptr,
                                              registers);
        switch (step) {
        case DeadStep::Live: return false;
        case DeadStep::Dead: return true;
        case DeadStep::Undecided: break;
        }
    }
    return registers == 0 || endsRun;
}

}  // namespace velmar
