// The vocabulary of the language. A token's code is its row in TokenTable; the rows are
// ordered so that each operator class is a range of codes.
#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>
#include <vector>

namespace velmar {

enum TokenCode : uint8_t {
    tkNone = 0, tkString, tkNumber, tkIdent,
    tkProgram, tkVar, tkBegin, tkWhile, tkDo, tkRepeat, tkUntil, tkEmit,
    tkWrite, tkWriteln, tkRead, tkReadln,
    tkPeriod, tkComma, tkLBracket, tkRBracket,
    tkPlus, tkMinus, tkTimes, tkSlash, tkPercent, tkLParen, tkRParen, tkSemicolon, tkAssign,
    tkEqual, tkGreater, tkLess, tkLessEqual, tkGreaterEqual, tkNotEqual,
    tkColon, tkIf, tkThen, tkElse, tkFor, tkTo, tkProcedure, tkFunction,
    tkGotoxy, tkClrscr, tkColor, tkBorder, tkPause, tkWindow, tkEnd,
    tkAsm,
    tkAnd, tkOr, tkNot, tkCase, tkOf, tkDownto, tkConst, tkBreak, tkContinue, tkRange,
    tkForward,
};

// The texts of the codes from tkProgram on; the first four codes have no text.
inline constexpr const char* TokenTable[] = {
    "", "", "", "",
    "PROGRAM", "VAR", "BEGIN", "WHILE", "DO", "REPEAT", "UNTIL", "EMIT",
    "WRITE", "WRITELN", "READ", "READLN",
    ".", ",", "[", "]",
    "+", "-", "*", "/", "%", "(", ")", ";", ":=",
    "=", ">", "<", "<=", ">=", "<>",
    ":", "IF", "THEN", "ELSE", "FOR", "TO", "PROCEDURE", "FUNCTION",
    "GOTOXY", "CLRSCR", "COLOR", "BORDER", "PAUSE", "WINDOW", "END",
    "ASM",
    "AND", "OR", "NOT", "CASE", "OF", "DOWNTO", "CONST", "BREAK", "CONTINUE", "..",
    "FORWARD",
};
constexpr int kTokenCount = static_cast<int>(std::size(TokenTable));
static_assert(kTokenCount == tkForward + 1, "a text for every token code");

// Finds a row of a token table by its text: rows are grouped by length and first character,
// so a lookup compares the text with the few rows of its group. It holds any table whose rows
// are distinct, not empty and at most 256; it refuses any other with std::invalid_argument
// when it is built, so a table it cannot hold stops the program as it starts.
class TokenIndex {
public:
    // Indexes rows[firstCode..]: the code of a row is its place in `rows`.
    TokenIndex(const std::vector<std::string_view>& rows, int firstCode);
    // The code of the row whose text equals `text`, or tkNone.
    uint8_t Find(std::string_view text) const;

private:
    struct Group {
        uint16_t Begin = 0;  // into codes_
        uint16_t Count = 0;
    };
    const Group* GroupOf(std::string_view text) const;

    std::vector<std::string_view> rows_;
    std::vector<Group> groups_;   // by length, then first character
    std::vector<uint8_t> codes_;  // the codes of each group, one group after the other
};

// The code of the row of TokenTable whose text equals `text`, or tkNone.
uint8_t LookupToken(std::string_view text);

inline bool IsRelOp(uint8_t code) { return code >= tkEqual && code <= tkNotEqual; }
inline bool IsAddOp(uint8_t code) { return code == tkPlus || code == tkMinus; }
inline bool IsMulOp(uint8_t code) { return code >= tkTimes && code <= tkPercent; }

}  // namespace velmar
