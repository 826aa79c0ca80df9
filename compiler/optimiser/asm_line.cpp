/*
 * Turns a line of generated text into an AsmLine and builds instruction lines in the generator's
 * layout. ParseAsmLine finds the mnemonic and operand column. FromParts then checks the operands,
 * recording the first comma and any dollar. Every line it cannot take falls to ParseOther as a
 * comment, a label or a barrier kept as written. Each line's text is kept in the TextArena current
 * at the call, and the line's views point into it.
 */
#include "compiler/optimiser/asm_line.h"

#include <algorithm>
#include <cstring>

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

// Where a line keeps the position of its first comma.
uint8_t CommaAt(size_t position) {
    // A comma at offset 255 or later, or none at all, is stored as kNoComma, which SplitOperands
    // then settles by searching.
    return position < kNoComma ? static_cast<uint8_t>(position) : kNoComma;
}

// Where the generator's layout begins the operands: the mnemonic padded to six columns.
size_t OperandColumn(std::string_view mnemonic, std::string_view operands) {
    // With operands the mnemonic gets at least one blank and is padded to six: "ld" with "hl,5"
    // puts them at 6 + 6 = 12. Without operands the column is the mnemonic's end, 8 for "ld".
    if (operands.empty()) return kIndent.size() + mnemonic.size();
    return kIndent.size() + std::max(mnemonic.size() + 1, kMnemonicWidth);
}

bool HasBlank(std::string_view text) { return std::any_of(text.begin(), text.end(), IsBlank); }

AsmLine Other(std::string_view text, bool barrier) {
    AsmLine line;
    line.Text = TextArena::Current().Keep(text);
    // Kind stays Other and OperandsAt 0, so Operands() is the whole text and Comma counts from its
    // start.
    line.Comma = CommaAt(Find(text, ','));
    line.Barrier = barrier;
    return line;
}

// A blank line or a comment; a label; or a line kept as written.
AsmLine ParseOther(std::string_view text) {
    size_t start = 0;
    while (start < text.size() && IsBlank(text[start])) ++start;
    // An empty or all-blank line or a comment passes through without being a barrier. Text
    // starting in column 0 is a label; any other indented text is a barrier.
    if (start == text.size() || text[start] == ';') return Other(text, false);
    if (start == 0) return MakeLabel(text);
    return Other(text, true);
}

// An instruction's line from its mnemonic and the column where its operands begin, when it
// is in the generator's layout: the indent, the mnemonic, blanks, operands without blanks.
AsmLine FromParts(std::string_view text, MnemonicId mnemonic, size_t column, bool barrier) {
    const size_t size = text.size();
    // The column may equal the size, for an instruction without operands, but must fit a byte.
    if (mnemonic == MnemonicId::None || column > std::min<size_t>(size, UINT8_MAX) ||
        text.substr(0, kIndent.size()) != kIndent)
        return ParseOther(text);
    bool dollar = false;
    size_t comma = std::string_view::npos;
    for (size_t i = column; i < size; ++i) {
        char c = text[i];
        // Blank, tab, CR, '$' and ',' all stand at or below ',' in ASCII, so one comparison skips
        // every other character. A '$' makes the line a barrier; the comma offset counts from the
        // column.
        if (c > ',') continue;  // the common case: no blank, dollar or comma
        if (IsBlank(c)) return ParseOther(text);
        dollar |= c == '$';
        if (c == ',' && comma == std::string_view::npos) comma = i - column;
    }
    AsmLine line;
    line.Comma = CommaAt(comma);
    line.Text = TextArena::Current().Keep(text);
    line.OperandsAt = static_cast<uint8_t>(column);
    line.Kind = LineKind::Instruction;
    line.Mnemonic = mnemonic;
    line.Barrier = barrier || dollar;
    if (!line.Barrier) line.Matchable = mnemonic;
    return line;
}

}  // namespace

AsmLine ParseAsmLine(std::string_view text, bool barrier) {
    const size_t size = text.size();
    size_t end = kIndent.size();
    // The word must start right after the six-blank indent; a seventh blank, or a line no longer
    // than the indent, goes to ParseOther. "      ld    hl,(_I)" gives mnemonic "ld" and column
    // 12.
    if (size <= end || text.substr(0, end) != kIndent || text[end] == ' ') return ParseOther(text);
    while (end < size && text[end] != ' ') ++end;
    size_t column = end;
    while (column < size && text[column] == ' ') ++column;
    MnemonicId mnemonic = MnemonicOf(text.substr(kIndent.size(), end - kIndent.size()));
    return FromParts(text, mnemonic, column, barrier);
}

AsmLine ParseAsmLine(const OutputLine& output, bool barrier) {
    // A catalogue row's parts are still checked by FromParts; a row without a mnemonic is parsed
    // from its text.
    if (output.Mnemonic == MnemonicId::None) return ParseAsmLine(output.Text, barrier);
    return FromParts(output.Text, output.Mnemonic, output.Column, barrier);
}

AsmLine MakeLabel(std::string_view name) {
    AsmLine line;
    line.Kind = LineKind::Label;
    line.Text = TextArena::Current().Keep(name);
    return line;
}

AsmLine MakeInstruction(MnemonicId mnemonic, std::string_view operands) {
    std::string_view name = MnemonicName(mnemonic);
    size_t column = OperandColumn(name, operands);
    char* text = TextArena::Current().Allocate(column + operands.size());
    // Blanks fill up to the column, the name is laid over them at the indent and the operands
    // follow, with no line end.
    std::memset(text, ' ', column);
    std::memcpy(text + kIndent.size(), name.data(), name.size());
    if (!operands.empty()) std::memcpy(text + column, operands.data(), operands.size());
    AsmLine line;
    line.Kind = LineKind::Instruction;
    line.Mnemonic = mnemonic;
    line.Text = {text, column + operands.size()};
    line.OperandsAt = static_cast<uint8_t>(column);
    line.Comma = CommaAt(Find(operands, ','));
    line.Barrier = Find(operands, '$') != std::string_view::npos;
    if (!line.Barrier) line.Matchable = mnemonic;
    return line;
}

AsmLine MakeInstruction(std::string_view mnemonic, std::string_view operands) {
    MnemonicId id = MnemonicOf(mnemonic);
    // An unknown mnemonic or blanks in the operands go through text and ParseAsmLine, which keeps
    // the line as written rather than as a matchable instruction.
    if (id != MnemonicId::None && !HasBlank(operands)) return MakeInstruction(id, operands);
    std::string text(OperandColumn(mnemonic, operands), ' ');
    text.replace(kIndent.size(), mnemonic.size(), mnemonic);
    return ParseAsmLine(text.append(operands));
}

OperandPair SplitLongOperands(const AsmLine& line) {
    std::string_view operands = line.Operands();
    // Searches the whole operands for the first comma; without one, Second is empty.
    size_t comma = Find(operands, ',');
    if (comma == std::string_view::npos) return {operands, {}};
    return {operands.substr(0, comma), operands.substr(comma + 1)};
}

}  // namespace velmar
