#include "compiler/optimiser/asm_line.h"

namespace velmar {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

}  // namespace

AsmLine ParseAsmLine(std::string_view text, bool barrier) {
    AsmLine line;
    line.Text = std::string(text);
    line.Barrier = barrier || text.find('$') != std::string_view::npos;
    if (text.empty()) return line;
    if (!IsBlank(text[0]) && text[0] != ';') {
        line.Kind = LineKind::Label;
        return line;
    }
    size_t start = 0;
    while (start < text.size() && IsBlank(text[start])) ++start;
    if (start == text.size() || text[start] == ';') return line;
    size_t end = start;
    while (end < text.size() && !IsBlank(text[end])) ++end;
    line.Kind = LineKind::Instruction;
    line.Mnemonic = std::string(text.substr(start, end - start));
    for (char c : text.substr(end))
        if (!IsBlank(c)) line.Operands += c;
    return line;
}

AsmLine MakeInstruction(std::string_view mnemonic, std::string_view operands) {
    std::string text = "      ";
    text += mnemonic;
    if (!operands.empty()) {
        text.append(mnemonic.size() < 6 ? 6 - mnemonic.size() : 1, ' ');
        text += operands;
    }
    return ParseAsmLine(text);
}

std::string_view FirstOperand(const AsmLine& line) {
    std::string_view operands = line.Operands;
    return operands.substr(0, operands.find(','));
}

std::string_view SecondOperand(const AsmLine& line) {
    std::string_view operands = line.Operands;
    size_t comma = operands.find(',');
    return comma == std::string_view::npos ? std::string_view() : operands.substr(comma + 1);
}

}  // namespace velmar
