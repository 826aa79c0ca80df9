// One line of generated code as the optimiser sees it: a label, an instruction split into
// mnemonic and operands, or a line it passes through as written. A line is a few plain
// words: views of its text, which the optimiser's arena holds, and the parts of it that the
// rules compare.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "compiler/codegen/mnemonic.h"
#include "compiler/codegen/op_catalogue.h"
#include "compiler/codegen/output_stage.h"
#include "compiler/optimiser/text_arena.h"

namespace velmar {

enum class LineKind : uint8_t { Label, Instruction, Other };

// What an instruction reads and writes (register_use.h): the catalogue's register bits;
// kStack is not tracked per instruction.
struct InstructionUse {
    RegisterSet Reads = 0;
    RegisterSet Writes = 0;
    bool EndsRun = false;  // an unconditional jump or a return: nothing lives past it
};

// No comma among the operands, or the first one stands past what a byte counts: then
// SplitOperands looks for it.
constexpr uint8_t kNoComma = UINT8_MAX;

struct AsmLine {
    // The line as written, without its line end, kept in the arena that was current when the
    // line was made.
    std::string_view Text;
    LineKind Kind = LineKind::Other;
    MnemonicId Mnemonic = MnemonicId::None;
    uint8_t OperandsAt = 0;    // where Operands() begin in Text
    uint8_t Comma = kNoComma;  // where the first comma stands in the operands
    bool Barrier = false;  // part of code that jumps by a fixed offset, or a line kept as
                           // written: never rewritten
    // The mnemonic a rule may match: None for a label, a barrier or any other line.
    MnemonicId Matchable = MnemonicId::None;
    // Kept by UseOf, which every pass asks. A line is copied often: its parts are packed.
    mutable bool UseKnown = false;
    mutable bool EndsRun = false;
    mutable RegisterSet Reads = 0, Writes = 0;
    // -g: the source line of the statement that wrote the line, passed on with it (a line
    // a rule makes has none, 0). It fills what the line's alignment leaves free.
    uint32_t SourceLine = 0;

    // An instruction's operands, without blanks ("hl,(_I)"), a label's name, or the whole
    // of any other line.
    std::string_view Operands() const {
        return {Text.data() + OperandsAt, Text.size() - OperandsAt};
    }
};

// A line of the generator's text. An instruction that is not in the generator's layout (a
// word that is no lower-case Z80 mnemonic, blanks inside the operands) is kept as written,
// as a barrier.
AsmLine ParseAsmLine(std::string_view text, bool barrier = false);
// The same for a line of the output seam, from the parts that its catalogue row gives.
AsmLine ParseAsmLine(const OutputLine& output, bool barrier);

AsmLine MakeLabel(std::string_view name);

// An instruction in the generator's layout: six blanks, the mnemonic padded to six columns.
AsmLine MakeInstruction(MnemonicId mnemonic, std::string_view operands);
AsmLine MakeInstruction(std::string_view mnemonic, std::string_view operands);

inline std::string TextOf(const AsmLine& line) { return std::string(line.Text); }

// The first and second operand ("hl" and "(_I)" of "hl,(_I)"); empty when absent.
struct OperandPair {
    std::string_view First, Second;
};
OperandPair SplitLongOperands(const AsmLine& line);  // where Comma cannot say
inline OperandPair SplitOperands(const AsmLine& line) {
    std::string_view operands = line.Operands();
    if (line.Comma != kNoComma)  // within the operands
        return {{operands.data(), line.Comma},
                {operands.data() + line.Comma + 1, operands.size() - line.Comma - 1}};
    if (operands.size() < kNoComma) return {operands, {}};
    return SplitLongOperands(line);
}
inline std::string_view FirstOperand(const AsmLine& line) { return SplitOperands(line).First; }
inline std::string_view SecondOperand(const AsmLine& line) { return SplitOperands(line).Second; }

}  // namespace velmar
