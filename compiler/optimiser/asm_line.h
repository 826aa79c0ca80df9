// One line of generated code as the optimiser sees it: a label, an instruction split into
// mnemonic and operands, or a line it passes through (comments, blank lines).
#pragma once

#include <string>
#include <string_view>

#include "compiler/optimiser/mnemonic.h"

namespace velmar {

enum class LineKind { Label, Instruction, Other };

struct AsmLine {
    std::string Text;      // the line as written, without its line end
    LineKind Kind = LineKind::Other;
    MnemonicId Mnemonic = MnemonicId::None;  // None also for an instruction the table lacks
    std::string Operands;  // without blanks, e.g. "hl,(_I)"
    bool Barrier = false;  // part of code that jumps by a fixed offset: never rewritten
};

AsmLine ParseAsmLine(std::string text, bool barrier = false);

// An instruction in the generator's layout: six blanks, the mnemonic padded to six columns.
AsmLine MakeInstruction(std::string_view mnemonic, std::string_view operands);

// The first and second operand ("hl" and "(_I)" of "hl,(_I)"); empty when absent.
std::string_view FirstOperand(const AsmLine& line);
std::string_view SecondOperand(const AsmLine& line);

}  // namespace velmar
