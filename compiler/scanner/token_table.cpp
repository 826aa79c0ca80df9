#include "compiler/scanner/token_table.h"

#include <array>
#include <cstring>

namespace velmar {

const char* const TokenTable[kTokenCount] = {
    "", "", "", "",
    "PROGRAM", "VAR", "BEGIN", "WHILE", "DO", "REPEAT", "UNTIL", "EMIT",
    "WRITE", "WRITELN", "READ", "READLN",
    ".", ",", "[", "]",
    "+", "-", "*", "/", "%", "(", ")", ";", ":=",
    "=", ">", "<", "<=", ">=", "<>",
    ":", "IF", "THEN", "ELSE", "FOR", "TO", "PROCEDURE", "FUNCTION",
    "GOTOXY", "CLRSCR", "COLOR", "BORDER", "PAUSE", "WINDOW", "END",
};

namespace {

constexpr size_t kLongestRow = 9;  // PROCEDURE

// For each length and first character, the codes of the rows that fit (at most two do,
// such as WHILE and WRITE); tkNone in the free places.
using RowIndex = std::array<std::array<std::array<uint8_t, 2>, 256>, kLongestRow + 1>;

RowIndex IndexRows() {
    RowIndex index{};
    for (int code = tkProgram; code < kTokenCount; ++code) {
        const char* row = TokenTable[code];
        auto& places = index[std::strlen(row)][static_cast<unsigned char>(row[0])];
        places[places[0] == tkNone ? 0 : 1] = static_cast<uint8_t>(code);
    }
    return index;
}

const RowIndex kIndex = IndexRows();

// A row of the same length and first character as `text` equals it when the rest does.
bool SameTail(std::string_view text, const char* row) {
    for (size_t at = 1; at < text.size(); ++at)
        if (text[at] != row[at]) return false;
    return true;
}

}  // namespace

uint8_t LookupToken(std::string_view text) {
    if (text.empty() || text.size() > kLongestRow) return tkNone;
    for (uint8_t code : kIndex[text.size()][static_cast<unsigned char>(text[0])])
        if (code != tkNone && SameTail(text, TokenTable[code])) return code;
    return tkNone;
}

}  // namespace velmar
