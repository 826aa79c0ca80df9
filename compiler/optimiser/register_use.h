// Which registers and flags an instruction reads and writes, and whether a register is dead
// after a point of a run of code: written before it is read again.
#pragma once

#include <cstdint>
#include <vector>

#include "compiler/codegen/op_catalogue.h"
#include "compiler/optimiser/asm_line.h"

namespace velmar {

// The catalogue's register bits; kStack is not tracked per instruction.
struct InstructionUse {
    RegisterSet Reads = 0;
    RegisterSet Writes = 0;
    bool EndsRun = false;  // an unconditional jump or a return: nothing lives past it
};

// Unknown instructions read every register.
InstructionUse UseOf(const AsmLine& line);

// The registers of an operand: "hl" and "(hl)" give kRegHL, "(_I)" and "5" nothing.
RegisterSet OperandRegisters(std::string_view operand);

// True when none of `registers` is read after lines[from - 1] before it is written. The
// generated code keeps no value in a register across a label or a jump to a generated
// label (L<n>, MAIN, a procedure); `endsRun` says whether the end of `lines` is such a
// point, else the registers count as live there.
bool DeadAfter(const std::vector<AsmLine>& lines, size_t from, RegisterSet registers,
               bool endsRun);

}  // namespace velmar
