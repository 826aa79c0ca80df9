#include "compiler/optimiser/asm_line.h"

#include <algorithm>
#include <utility>

namespace velmar {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Operands are a few characters: a plain loop finds the comma faster than a library search.
size_t CommaIn(std::string_view operands) {
    for (size_t i = 0; i < operands.size(); ++i)
        if (operands[i] == ',') return i;
    return std::string_view::npos;
}

std::string WithoutBlanks(std::string_view text) {
    size_t blank = 0;
    while (blank < text.size() && !IsBlank(text[blank])) ++blank;
    std::string kept(text.substr(0, blank));  // the generator writes operands without blanks
    for (char c : text.substr(blank))
        if (!IsBlank(c)) kept += c;
    return kept;
}

}  // namespace

AsmLine ParseAsmLine(std::string text, bool barrier) {
    AsmLine line;
    line.Barrier = barrier || text.find('$') != std::string::npos;
    line.Text = std::move(text);
    std::string_view view = line.Text;
    if (view.empty()) return line;
    if (!IsBlank(view[0]) && view[0] != ';') {
        line.Kind = LineKind::Label;
        return line;
    }
    size_t start = 0;
    while (start < view.size() && IsBlank(view[start])) ++start;
    if (start == view.size() || view[start] == ';') return line;
    size_t end = start;
    while (end < view.size() && !IsBlank(view[end])) ++end;
    line.Kind = LineKind::Instruction;
    line.Mnemonic = MnemonicOf(view.substr(start, end - start));
    while (end < view.size() && IsBlank(view[end])) ++end;
    line.Operands = WithoutBlanks(view.substr(end));
    return line;
}

// Splits the parts it is given instead of parsing the text it writes, whenever the two agree.
AsmLine MakeInstruction(std::string_view mnemonic, std::string_view operands) {
    size_t column = operands.empty() ? mnemonic.size() : std::max<size_t>(mnemonic.size() + 1, 6);
    std::string text(6 + column + operands.size(), ' ');
    mnemonic.copy(text.data() + 6, mnemonic.size());
    operands.copy(text.data() + 6 + column, operands.size());
    bool oneWord = !mnemonic.empty() && mnemonic.front() != ';' &&
                   std::find_if(mnemonic.begin(), mnemonic.end(), IsBlank) == mnemonic.end();
    if (!oneWord) return ParseAsmLine(std::move(text));
    AsmLine line;
    line.Kind = LineKind::Instruction;
    line.Mnemonic = MnemonicOf(mnemonic);
    line.Operands = WithoutBlanks(operands);
    line.Barrier = text.find('$') != std::string::npos;
    line.Text = std::move(text);
    return line;
}

std::string_view FirstOperand(const AsmLine& line) {
    std::string_view operands = line.Operands;
    return operands.substr(0, CommaIn(operands));
}

std::string_view SecondOperand(const AsmLine& line) {
    std::string_view operands = line.Operands;
    size_t comma = CommaIn(operands);
    return comma == std::string_view::npos ? std::string_view() : operands.substr(comma + 1);
}

}  // namespace velmar
