/*
 * Turns source characters into tokens. NextToken skips blanks and comments, notes where the token
 * starts for error reports, and picks a number, string, word or operator scan by the first
 * character. Each scan leaves Look on the first character behind its token. ExpectToken, GetName
 * and GetNumber take the current token and advance.
 */
#include "compiler/scanner/scanner.h"

#include <utility>

#include "compiler/reader/error_report.h"
#include "compiler/scanner/token_table.h"

namespace velmar {

namespace {

char UpperCase(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { c = UpperCase(c); return c >= 'A' && c <= 'Z'; }
bool IsBlank(char c) { return c == '\t' || c == '\n' || c == '\r' || c == ' '; }

int HexDigitValue(char c) {
    c = UpperCase(c);
    if (IsDigit(c)) return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Every value is a 16-bit word: a larger number is refused once all its digits are read.
void ScanNumber(Scanner& scanner, uint32_t base) {
    constexpr uint32_t kLargest = 65535;
    uint32_t value = 0;
    for (;;) {
        int digit = base == 16 ? HexDigitValue(scanner.Look) : (IsDigit(scanner.Look) ? scanner.Look - '0' : -1);
        // After a "$" with no hex digit, nothing is read and the token is the number 0.
        if (digit < 0) break;
        // Digits stop adding once the value passes 65535, so the 32-bit value cannot overflow: at
        // most 65535 × 16 + 15. "70000" reaches 70000 and is then refused.
        if (value <= kLargest) value = value * base + static_cast<uint32_t>(digit);
        ReadNextChar(scanner);
    }
    if (value > kLargest) AbortCompile(scanner, "Number too large");
    scanner.TokenValue = static_cast<int32_t>(value);
    scanner.Token = tkNumber;
}

// Look is on the opening quote.
void ScanStringLiteral(Scanner& scanner) {
    ReadNextChar(scanner);
    for (;;) {
        if (scanner.SourceExhausted) AbortCompile(scanner, "Unexpected end of file in string");
        if (scanner.Look == '\r' || scanner.Look == '\n') AbortCompile(scanner, "String exceeds line");
        // A doubled quote stands for one quote: 'it''s' gives it's. A single quote ends the
        // string, also when it is the last character of the source.
        if (scanner.Look == '\'') {
            ReadNextChar(scanner);
            if (scanner.Look != '\'' || scanner.SourceExhausted) break;
        }
        scanner.TokenText += scanner.Look;
        ReadNextChar(scanner);
    }
    scanner.Token = tkString;
}

void ReadCommentChar(Scanner& scanner) {
    ReadNextChar(scanner);
    if (scanner.SourceExhausted) AbortCompile(scanner, "Unexpected end of file in comment");
}

// Look is on "{"; skips up to and including the first "}".
void SkipBraceComment(Scanner& scanner) {
    while (scanner.Look != '}') ReadCommentChar(scanner);
    // Braces do not nest: the first "}" ends the comment, and this read takes Look past it.
    ReadNextChar(scanner);
}

// Look is on the "*" behind "("; skips up to and including "*)".
void SkipParenComment(Scanner& scanner) {
    // Steps past the opening "*" first, so "(*)" does not close itself, while "(**)" does.
    ReadCommentChar(scanner);
    char previous;
    do {
        previous = scanner.Look;
        ReadCommentChar(scanner);
    } while (!(previous == '*' && scanner.Look == ')'));
    ReadNextChar(scanner);
}

// A word that names a constant becomes the token of its value.
void ReplaceNamedConstant(Scanner& scanner) {
    const auto& constants = scanner.Constants;
    // Searched from the back, so for a word that is in the list more than once, the entry added
    // last wins.
    for (auto constant = constants.rbegin(); constant != constants.rend(); ++constant) {
        if (constant->Word != scanner.TokenText) continue;
        scanner.ConstantWord = std::move(scanner.TokenText);
        scanner.Token = constant->IsString ? tkString : tkNumber;
        scanner.TokenText = constant->IsString ? constant->Text : std::string();
        scanner.TokenValue = constant->Value;
        return;
    }
}

void ScanWord(Scanner& scanner) {
    scanner.WordAsWritten.clear();
    while (IsLetter(scanner.Look) || IsDigit(scanner.Look) || scanner.Look == '_') {
        // WordAsWritten keeps at most kWordAsWrittenKept characters in their own case, while
        // TokenText holds the whole word upper-cased, so "begin" and "BEGIN" are the same word.
        if (scanner.WordAsWritten.size() < Scanner::kWordAsWrittenKept) scanner.WordAsWritten += scanner.Look;
        scanner.TokenText += UpperCase(scanner.Look);
        ReadNextChar(scanner);
    }
    uint8_t code = LookupToken(scanner.TokenText);
    scanner.Token = code == tkNone ? uint8_t{tkIdent} : code;
    // Only a word that is no keyword can name a constant.
    if (code == tkNone) ReplaceNamedConstant(scanner);
}

// The longest run of characters that is a row of the table, one character at a time. The
// "." that stands for the end of the source extends nothing: "END." stays "END" and ".".
void ScanOperator(Scanner& scanner) {
    scanner.TokenText += scanner.Look;
    ReadNextChar(scanner);
    scanner.Token = LookupToken(scanner.TokenText);
    scanner.TokenText += scanner.Look;
    // For ":=", ":" is looked up, then ":=" names a row and is taken, then ":= " does not, and the
    // space is dropped below.
    while (uint8_t longer = scanner.SourceExhausted ? uint8_t{tkNone}
                                                     : LookupToken(scanner.TokenText)) {
        scanner.Token = longer;
        ReadNextChar(scanner);
        scanner.TokenText += scanner.Look;
    }
    scanner.TokenText.resize(scanner.TokenText.size() - 1);  // the character that made no row
}

}  // namespace

void SkipWhite(Scanner& scanner) {
    while (IsBlank(scanner.Look) && !SourceAtEnd(scanner)) ReadNextChar(scanner);
}

void NextToken(Scanner& scanner) {
    scanner.PreviousTokenLine = scanner.Token == tkNone ? 0 : scanner.ErrorLine;
    for (;;) {
        scanner.TokenText.clear();
        scanner.ConstantWord.clear();
        scanner.Token = tkNone;
        scanner.TokenValue = 0;
        SkipWhite(scanner);
        scanner.ErrorLine = scanner.LineNo + 1;  // errors about the token, or an unclosed comment
        scanner.ErrorColumn = LookColumn(scanner);
        char c = scanner.Look;
        if (c == '$') {
            ReadNextChar(scanner);
            ScanNumber(scanner, 16);
        } else if (IsDigit(c)) {
            ScanNumber(scanner, 10);
        } else if (c == '\'') {
            ScanStringLiteral(scanner);
        } else if (c == '(') {
            ReadNextChar(scanner);
            if (scanner.Look != '*') {
                scanner.Token = tkLParen;
                return;
            }
            SkipParenComment(scanner);
            // A comment yields no token; the loop starts again behind it.
            continue;
        } else if (c == '{') {
            SkipBraceComment(scanner);
            continue;
        } else if (IsLetter(c) || c == '_') {
            ScanWord(scanner);
        } else {
            ScanOperator(scanner);
        }
        return;
    }
}

void ExpectToken(Scanner& scanner, uint8_t code) {
    if (scanner.Token == code) {
        NextToken(scanner);
        return;
    }
    if (code >= kTokenCount) AbortCompile(scanner, "Unknown Token expected, compiler error!");
    ReportExpected(scanner, TokenTable[code]);
}

std::string GetName(Scanner& scanner) {
    if (scanner.Token != tkIdent) ReportExpected(scanner, "Name");
    // The name's position is kept for a later report about it, since the scanner moves on to the
    // next token.
    scanner.TakenNameLine = scanner.ErrorLine;
    scanner.TakenNameColumn = scanner.ErrorColumn;
    // The token's own buffer becomes the name: a very long name is never held twice.
    std::string name = std::move(scanner.TokenText);
    // Names get a leading "_" and are upper-case: "count" becomes "_COUNT".
    name.insert(0, 1, '_');
    NextToken(scanner);
    return name;
}

int32_t GetNumber(Scanner& scanner) {
    int32_t value = scanner.TokenValue;
    NextToken(scanner);
    return value;
}

bool ReadSourceLine(Scanner& scanner, std::string& line) {
    line.clear();
    if (scanner.SourceExhausted) return false;
    // Reads from Look to the end of the line; every character read also goes into the listing.
    while (!scanner.SourceExhausted && scanner.Look != '\r' && scanner.Look != '\n') {
        line += scanner.Look;
        ReadNextChar(scanner);
    }
    if (scanner.SourceExhausted) return true;
    bool carriageReturn = scanner.Look == '\r';
    ReadNextChar(scanner);
    // CR LF is taken as one line end, as ReadNextChar counts it; a lone CR or LF also ends the
    // line.
    if (carriageReturn && !scanner.SourceExhausted && scanner.Look == '\n') ReadNextChar(scanner);
    return true;
}

}  // namespace velmar
