// The tokeniser: one current token (Token, TokenText, TokenValue) read through Look.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "compiler/reader/source_reader.h"

namespace velmar {

// A name of a CONST section: the scanner reads it as the number or literal it stands for.
struct NamedConstant {
    std::string Word;  // upper case, as the scanner reads it
    bool IsString = false;
    int32_t Value = 0;
    std::string Text;
};

// The reader's position and the current token.
struct Scanner : SourceReader {
    using SourceReader::SourceReader;

    std::string TokenText;
    // The last word read, in its own letter case: its first kWordAsWrittenKept characters.
    std::string WordAsWritten;
    static constexpr size_t kWordAsWrittenKept = 255;
    uint8_t Token = 0;
    int32_t TokenValue = 0;
    int64_t PreviousTokenLine = 0;  // where the token before the current one stood; 0: none
    // Where the name GetName took last stood.
    int64_t TakenNameLine = 0;
    int64_t TakenNameColumn = 0;
    // The word of the named constant the current token stands for; empty for any other token.
    std::string ConstantWord;
    std::vector<NamedConstant> Constants;  // the last of a word counts
};

void SkipWhite(Scanner& scanner);
void NextToken(Scanner& scanner);
void ExpectToken(Scanner& scanner, uint8_t code);
std::string GetName(Scanner& scanner);   // "_" + the upper-case identifier
int32_t GetNumber(Scanner& scanner);
// Reads the source as it stands from Look to the end of its line into `line`, and the line
// end after it (CR LF, CR or LF). False when the source had ended before.
bool ReadSourceLine(Scanner& scanner, std::string& line);

}  // namespace velmar
