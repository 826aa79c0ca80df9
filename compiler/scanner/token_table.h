// The vocabulary of the language. A token's code is its row in TokenTable; the rows are
// ordered so that each operator class is a range of codes.
#pragma once

#include <cstdint>
#include <string_view>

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
};

constexpr int kTokenCount = 50;
extern const char* const TokenTable[kTokenCount];

// The code of the row whose text equals `text`, or tkNone.
uint8_t LookupToken(std::string_view text);

inline bool IsRelOp(uint8_t code) { return code >= tkEqual && code <= tkNotEqual; }
inline bool IsAddOp(uint8_t code) { return code == tkPlus || code == tkMinus; }
inline bool IsMulOp(uint8_t code) { return code >= tkTimes && code <= tkPercent; }

}  // namespace velmar
