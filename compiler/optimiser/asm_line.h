// One line of generated code as the optimiser sees it: a label, an instruction split into
// mnemonic and operands, or a line it passes through (comments, blank lines).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "compiler/codegen/op_catalogue.h"
#include "compiler/optimiser/mnemonic.h"

namespace velmar {

enum class LineKind { Label, Instruction, Other };

// What an instruction reads and writes (register_use.h): the catalogue's register bits;
// kStack is not tracked per instruction.
struct InstructionUse {
    RegisterSet Reads = 0;
    RegisterSet Writes = 0;
    bool EndsRun = false;  // an unconditional jump or a return: nothing lives past it
};

struct AsmLine {
    std::string Text;      // the line as written, without its line end
    LineKind Kind = LineKind::Other;
    MnemonicId Mnemonic = MnemonicId::None;  // None also for an instruction the table lacks
    std::string Operands;  // without blanks, e.g. "hl,(_I)"
    bool Barrier = false;  // part of code that jumps by a fixed offset: never rewritten
    mutable std::optional<InstructionUse> Use;  // kept by UseOf, which every pass asks
};

AsmLine ParseAsmLine(std::string text, bool barrier = false);

// An instruction in the generator's layout: six blanks, the mnemonic padded to six columns.
AsmLine MakeInstruction(std::string_view mnemonic, std::string_view operands);

// The first and second operand ("hl" and "(_I)" of "hl,(_I)"); empty when absent.
std::string_view FirstOperand(const AsmLine& line);
std::string_view SecondOperand(const AsmLine& line);

}  // namespace velmar
