/*
 * Splits each catalogue template into pieces once, so that writing a line only copies fixed text
 * and fills slots. SplitOpCatalogue builds the catalogue on first use through SplitAll. SplitAll
 * splits every op's template and the four variable load and store templates, finds each line's
 * mnemonic, operand column and each template's stack effect. It then numbers the lines without
 * placeholders: the variable templates first, then the ops in code order.
 */
#include "compiler/codegen/split_template.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "compiler/codegen/output_lines.h"

namespace velmar {

namespace {

struct Placeholder {
    const char* Name;
    TemplateSlot Slot;
};
const Placeholder kPlaceholders[] = {
    {"{text}", TemplateSlot::Text},
    {"{number}", TemplateSlot::Number},
    {"{target}", TemplateSlot::Target},
};

// The placeholder that starts at `at`, or nullptr.
const Placeholder* PlaceholderAt(const char* at) {
    // Only as many characters as the name are compared; a brace that begins no listed name stays
    // fixed text.
    for (const Placeholder& placeholder : kPlaceholders)
        if (std::strncmp(at, placeholder.Name, std::strlen(placeholder.Name)) == 0)
            return &placeholder;
    return nullptr;
}

// The mnemonic and the operands' column, from the first piece: the indent, a word, blanks.
// A slot's text that began with a blank would move the column: the optimiser, which reads
// these, checks that the operands hold none.
void FindInstruction(SplitLine& split) {
    const std::string& first = split.Pieces.front().Fixed;
    size_t indent = std::strlen(kIndent);
    // With no blank after the indent, as in a bare "ret", the rest of the piece is the mnemonic
    // and the column is its end; trailing blanks alone also put the column at the end.
    size_t end = first.find(' ', indent);
    size_t column = end == std::string::npos ? first.size() : first.find_first_not_of(' ', end);
    if (column == std::string::npos) column = first.size();
    size_t width = std::min(end, first.size()) - indent;
    split.Mnemonic = MnemonicOf(std::string_view(first).substr(indent, width));
    split.Column = static_cast<uint8_t>(column);
}

SplitLine SplitOne(const char* line) {
    SplitLine split;
    std::string fixed = kIndent;
    for (const char* at = line; *at;) {
        if (const Placeholder* placeholder = PlaceholderAt(at)) {
            // Each placeholder closes the fixed text before it: "ld    hl,{number}" gives the
            // indent with "ld    hl," then Number, then an empty last piece with None. A line
            // without slots therefore has exactly one piece.
            split.Pieces.push_back({fixed, placeholder->Slot});
            fixed.clear();
            at += std::strlen(placeholder->Name);
        } else {
            fixed += *at++;
        }
    }
    split.Pieces.push_back({fixed, TemplateSlot::None});
    FindInstruction(split);
    return split;
}

// A routine the lines call leaves the stack as it found it.
void CountStackWords(SplitTemplate& split) {
    int words = 0;
    for (const SplitLine& line : split.Lines) {
        // Calls are not counted. The peak starts at zero, while StackWords may end negative: push,
        // push, pop gives StackWords 1 and StackPeak 2.
        if (line.Mnemonic == MnemonicId::Push) ++words;
        if (line.Mnemonic == MnemonicId::Pop) --words;
        split.StackPeak = static_cast<uint8_t>(std::max<int>(split.StackPeak, words));
    }
    split.StackWords = static_cast<int8_t>(words);
}

SplitTemplate Split(const OpTemplate* form) {
    SplitTemplate split;
    // A code with no template gets no lines, no sections and no stack effect.
    if (!form) return split;
    for (const char* line : form->Lines) split.Lines.push_back(SplitOne(line));
    split.Sections = &form->Sections;
    CountStackWords(split);
    return split;
}

void NumberFixedForms(SplitTemplate& split, uint16_t& count) {
    // The count carries the last number given across calls, so numbers never repeat within the
    // catalogue.
    for (SplitLine& line : split.Lines)
        if (line.Pieces.size() == 1) line.FixedForm = ++count;
}

SplitCatalogue SplitAll() {
    SplitCatalogue catalogue;
    for (int op = 0; op < kOpCount; ++op)
        catalogue.Ops[op] = Split(FindOpTemplate(static_cast<uint8_t>(op)));
    catalogue.LoadVarByte = Split(&kLoadVarByte);
    catalogue.LoadVarWord = Split(&kLoadVarWord);
    catalogue.StoreVarByte = Split(&kStoreVarByte);
    catalogue.StoreVarWord = Split(&kStoreVarWord);
    for (SplitTemplate* split : {&catalogue.LoadVarByte, &catalogue.LoadVarWord,
                                 &catalogue.StoreVarByte, &catalogue.StoreVarWord})
        NumberFixedForms(*split, catalogue.FixedForms);
    for (SplitTemplate& split : catalogue.Ops) NumberFixedForms(split, catalogue.FixedForms);
    return catalogue;
}

}  // namespace

const SplitCatalogue& SplitOpCatalogue() {
    static const SplitCatalogue catalogue = SplitAll();
    return catalogue;
}

}  // namespace velmar
