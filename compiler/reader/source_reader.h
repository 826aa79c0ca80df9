// Hands the scanner the source one character at a time, echoing each into the listing,
// and ends a compilation on its first error with a marked line in the listing.
#pragma once

#include <string>

#include "compiler/tables/compiler_state.h"

namespace velmar {

// Advances Look by one source character; at the end of the source Look becomes ".".
// Inline: the scanner calls it for every character.
inline void ReadNextChar(CompilerState& state) {
    if (state.Files.SourceFile.AtEnd()) {
        state.Look = '.';
        state.SourceExhausted = true;
        return;
    }
    char c = static_cast<char>(state.Files.SourceFile.Next());
    // CR LF, CR alone and LF alone each end one line; Look still holds the previous character.
    if (c == '\r' || (c == '\n' && state.Look != '\r')) ++state.LineNo;
    state.Look = c;
    state.Files.ListingFile.Write(c);
}

// True when no further source character can be read.
inline bool SourceAtEnd(CompilerState& state) { return state.Files.SourceFile.AtEnd(); }

// Appends the error marker, which names the line of the current token, to the listing and
// closes it.
void ReportError(CompilerState& state, const std::string& message);

// ReportError, then throws CompileError.
[[noreturn]] void AbortCompile(CompilerState& state, const std::string& message);

// AbortCompile(what + " Expected").
[[noreturn]] void ReportExpected(CompilerState& state, const std::string& what);

}  // namespace velmar
