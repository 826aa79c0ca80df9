// Lines for the optimiser's tests, written as the rules write them: "ld hl,(_I)"; a line
// that begins with a capital is a label.
#pragma once

#include <cctype>
#include <string>
#include <vector>

#include "compiler/optimiser/asm_line.h"

namespace velmar {

inline AsmLine ToLine(const std::string& text) {
    if (std::isupper(static_cast<unsigned char>(text[0]))) return ParseAsmLine(text);
    size_t blank = text.find(' ');
    if (blank == std::string::npos) return MakeInstruction(text, "");
    return MakeInstruction(text.substr(0, blank), text.substr(blank + 1));
}

inline std::vector<AsmLine> ToLines(const std::vector<std::string>& texts) {
    std::vector<AsmLine> lines;
    for (const std::string& text : texts) lines.push_back(ToLine(text));
    return lines;
}

inline std::vector<std::string> Texts(const std::vector<AsmLine>& lines) {
    std::vector<std::string> texts;
    for (const AsmLine& line : lines) texts.push_back(TextOf(line));
    return texts;
}

}  // namespace velmar
