#include "compiler/scanner/token_table.h"

#include <unordered_map>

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

uint8_t LookupToken(const std::string& text) {
    static const std::unordered_map<std::string, uint8_t> rows = [] {
        std::unordered_map<std::string, uint8_t> map;
        for (int code = tkProgram; code < kTokenCount; ++code) map[TokenTable[code]] = code;
        return map;
    }();
    auto row = rows.find(text);
    return row == rows.end() ? uint8_t{tkNone} : row->second;
}

}  // namespace velmar
