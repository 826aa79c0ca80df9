#include "compiler/optimiser/asm_line.h"

#include <algorithm>

namespace velmar {

namespace {

constexpr std::string_view kIndent = "      ";
constexpr size_t kMnemonicWidth = 6;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Operands are a few characters: a plain loop finds a character faster than a library search.
size_t Find(std::string_view text, char wanted) {
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == wanted) return i;
    return std::string_view::npos;
}

bool HasBlank(std::string_view text) { return std::any_of(text.begin(), text.end(), IsBlank); }

AsmLine Other(std::string_view text, bool barrier) {
    AsmLine line;
    line.Operands = TextArena::Current().Keep(text);
    line.Barrier = barrier;
    return line;
}

// A blank line or a comment; a label; or a line kept as written.
AsmLine ParseOther(std::string_view text) {
    size_t start = 0;
    while (start < text.size() && IsBlank(text[start])) ++start;
    if (start == text.size() || text[start] == ';') return Other(text, false);
    if (start == 0) return MakeLabel(text);
    return Other(text, true);
}

}  // namespace

// The generator's layout is read first, byte by byte; anything else is parsed in general.
AsmLine ParseAsmLine(std::string_view text, bool barrier) {
    const size_t size = text.size();
    size_t end = kIndent.size();
    if (size <= end || text.compare(0, end, kIndent) != 0 || text[end] == ' ')
        return ParseOther(text);
    while (end < size && text[end] != ' ') ++end;
    MnemonicId mnemonic = MnemonicOf(text.substr(kIndent.size(), end - kIndent.size()));
    size_t column = end;
    while (column < size && text[column] == ' ') ++column;
    bool dollar = false;
    for (size_t i = column; i < size; ++i) {
        char c = text[i];
        if (IsBlank(c)) return ParseOther(text);
        dollar |= c == '$';
    }
    if (mnemonic == MnemonicId::None || column > UINT8_MAX) return ParseOther(text);
    AsmLine line;
    line.Operands = TextArena::Current().Keep(text.substr(column));
    line.Kind = LineKind::Instruction;
    line.Mnemonic = mnemonic;
    line.Column = static_cast<uint8_t>(column);
    line.Barrier = barrier || dollar;
    return line;
}

AsmLine MakeLabel(std::string_view name) {
    AsmLine line;
    line.Kind = LineKind::Label;
    line.Operands = TextArena::Current().Keep(name);
    return line;
}

AsmLine MakeInstruction(MnemonicId mnemonic, std::string_view operands) {
    size_t width = MnemonicName(mnemonic).size();
    AsmLine line;
    line.Kind = LineKind::Instruction;
    line.Mnemonic = mnemonic;
    line.Operands = TextArena::Current().Keep(operands);
    line.Column = static_cast<uint8_t>(
        kIndent.size() + (operands.empty() ? width : std::max(width + 1, kMnemonicWidth)));
    line.Barrier = Find(operands, '$') != std::string_view::npos;
    return line;
}

AsmLine MakeInstruction(std::string_view mnemonic, std::string_view operands) {
    MnemonicId id = MnemonicOf(mnemonic);
    if (id != MnemonicId::None && !HasBlank(operands)) return MakeInstruction(id, operands);
    std::string text(kIndent);
    text.append(mnemonic);
    if (!operands.empty()) text.append(std::max(mnemonic.size() + 1, kMnemonicWidth) - mnemonic.size(), ' ');
    return ParseAsmLine(text.append(operands));
}

void WriteText(const AsmLine& line, std::string& text) {
    if (line.Kind != LineKind::Instruction) {
        text.assign(line.Operands);
        return;
    }
    std::string_view name = MnemonicName(line.Mnemonic);
    text.resize(line.Column + line.Operands.size());
    char* out = text.data();
    std::fill(out, out + line.Column, ' ');
    std::copy(name.begin(), name.end(), out + kIndent.size());
    std::copy(line.Operands.begin(), line.Operands.end(), out + line.Column);
}

std::string TextOf(const AsmLine& line) {
    std::string text;
    WriteText(line, text);
    return text;
}

std::string_view FirstOperand(const AsmLine& line) {
    std::string_view operands = line.Operands;
    return operands.substr(0, Find(operands, ','));
}

std::string_view SecondOperand(const AsmLine& line) {
    std::string_view operands = line.Operands;
    size_t comma = Find(operands, ',');
    return comma == std::string_view::npos ? std::string_view() : operands.substr(comma + 1);
}

}  // namespace velmar
