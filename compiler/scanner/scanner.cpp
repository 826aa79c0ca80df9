#include "compiler/scanner/scanner.h"

#include <utility>

#include "compiler/reader/source_reader.h"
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
void ScanNumber(CompilerState& state, uint32_t base) {
    constexpr uint32_t kLargest = 65535;
    uint32_t value = 0;
    for (;;) {
        int digit = base == 16 ? HexDigitValue(state.Look) : (IsDigit(state.Look) ? state.Look - '0' : -1);
        if (digit < 0) break;
        if (value <= kLargest) value = value * base + static_cast<uint32_t>(digit);
        ReadNextChar(state);
    }
    if (value > kLargest) AbortCompile(state, "Number too large");
    state.TokenValue = static_cast<int32_t>(value);
    state.Token = tkNumber;
}

// Look is on the opening quote.
void ScanStringLiteral(CompilerState& state) {
    ReadNextChar(state);
    for (;;) {
        if (state.SourceExhausted) AbortCompile(state, "Unexpected end of file in string");
        if (state.Look == '\r' || state.Look == '\n') AbortCompile(state, "String exceeds line");
        if (state.Look == '\'') {
            ReadNextChar(state);
            if (state.Look != '\'' || state.SourceExhausted) break;
        }
        state.TokenText += state.Look;
        ReadNextChar(state);
    }
    state.Token = tkString;
}

void ReadCommentChar(CompilerState& state) {
    ReadNextChar(state);
    if (state.SourceExhausted) AbortCompile(state, "Unexpected end of file in comment");
}

// Look is on "{"; skips up to and including the first "}".
void SkipBraceComment(CompilerState& state) {
    while (state.Look != '}') ReadCommentChar(state);
    ReadNextChar(state);
}

// Look is on the "*" behind "("; skips up to and including "*)".
void SkipParenComment(CompilerState& state) {
    ReadCommentChar(state);
    char previous;
    do {
        previous = state.Look;
        ReadCommentChar(state);
    } while (!(previous == '*' && state.Look == ')'));
    ReadNextChar(state);
}

void ScanWord(CompilerState& state) {
    while (IsLetter(state.Look) || IsDigit(state.Look) || state.Look == '_') {
        state.TokenText += UpperCase(state.Look);
        ReadNextChar(state);
    }
    uint8_t code = LookupToken(state.TokenText);
    state.Token = code == tkNone ? uint8_t{tkIdent} : code;
}

// The longest run of characters that is a row of the table, one character at a time.
void ScanOperator(CompilerState& state) {
    state.TokenText += state.Look;
    ReadNextChar(state);
    state.Token = LookupToken(state.TokenText);
    state.TokenText += state.Look;
    while (uint8_t longer = LookupToken(state.TokenText)) {
        state.Token = longer;
        ReadNextChar(state);
        state.TokenText += state.Look;
    }
    state.TokenText.resize(state.TokenText.size() - 1);  // the character that made no row
}

}  // namespace

void SkipWhite(CompilerState& state) {
    while (IsBlank(state.Look) && !SourceAtEnd(state)) ReadNextChar(state);
}

void NextToken(CompilerState& state) {
    for (;;) {
        state.TokenText.clear();
        state.Token = tkNone;
        state.TokenValue = 0;
        SkipWhite(state);
        state.TokenLine = state.LineNo + 1;  // errors about the token, or an unclosed comment
        char c = state.Look;
        if (c == '$') {
            ReadNextChar(state);
            ScanNumber(state, 16);
        } else if (IsDigit(c)) {
            ScanNumber(state, 10);
        } else if (c == '\'') {
            ScanStringLiteral(state);
        } else if (c == '(') {
            ReadNextChar(state);
            if (state.Look != '*') {
                state.Token = tkLParen;
                return;
            }
            SkipParenComment(state);
            continue;
        } else if (c == '{') {
            SkipBraceComment(state);
            continue;
        } else if (IsLetter(c) || c == '_') {
            ScanWord(state);
        } else {
            ScanOperator(state);
        }
        return;
    }
}

void ExpectToken(CompilerState& state, uint8_t code) {
    if (state.Token == code) {
        NextToken(state);
        return;
    }
    if (code >= kTokenCount) AbortCompile(state, "Unknown Token expected, compiler error!");
    ReportExpected(state, TokenTable[code]);
}

std::string GetName(CompilerState& state) {
    if (state.Token != tkIdent) ReportExpected(state, "Name");
    // The token's own buffer becomes the name: a very long name is never held twice.
    std::string name = std::move(state.TokenText);
    name.insert(0, 1, '_');
    NextToken(state);
    return name;
}

int32_t GetNumber(CompilerState& state) {
    int32_t value = state.TokenValue;
    NextToken(state);
    return value;
}

}  // namespace velmar
